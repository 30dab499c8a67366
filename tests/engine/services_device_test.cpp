/*
 * Checks the device services: which links may be opened, which settings are kept, how a locale
 * maps to a language, and how random identifiers are made. Links pass through a filter before the
 * open_link callback sees them, and the test puts a recording lambda there in place of a browser.
 * Bad frame rates and scales leave the last good value standing.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/link.h"
#include "engine/platform/local_device.h"
#include "engine/platform/secure_random.h"
#include "tests/support/log_capture.h"

namespace gb {
namespace {

TEST(Links, OnlyWebAndMailLinksWithSomethingAfterTheSchemeAreOpenable) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/gillbound", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=%E3%80%8C&body=Ver%3A0.1.0", true},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {" https://example.com", false},
    };
    for (const auto& [url, openable] : cases)
        EXPECT_EQ(is_openable_link(url), openable) << url;
}

TEST(LocalDevice, HandsCheckedLinksToThePlatformAndRefusesTheRest) {
    std::vector<std::string> opened;
    Engine engine;
    DeviceServices& device = engine.services().install(std::make_unique<LocalDevice>(
        DeviceSettings{.language = "ja", .app_version = "1.0.3", .open_link = [&](const std::string& url) {
                           opened.push_back(url);
                       }}));
    test::LogCapture log;
    EXPECT_TRUE(engine.device().open_url("https://example.com/store"));
    EXPECT_FALSE(engine.device().open_url("file:///home"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store"});
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(device.device_language(), "ja");
    EXPECT_EQ(device.app_version(), "1.0.3");

    LocalDevice without_browser;
    EXPECT_FALSE(without_browser.open_url("https://example.com/store"));
}

TEST(LocalDevice, KeepsValidFrameRatesAndRenderScalesAndCountsVibrations) {
    LocalDevice device;
    device.set_target_frame_rate(50);
    device.set_target_frame_rate(0);
    device.set_target_frame_rate(-5);
    EXPECT_EQ(device.target_frame_rate(), 50);
    device.set_render_scale(0.75f);
    // NaN needs its own care: it compares false with everything, so a check that asks whether the
    // value is too low or too high would let it in.
    for (float bad : {0.0f, -1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN()})
        device.set_render_scale(bad);
    EXPECT_FLOAT_EQ(device.render_scale(), 0.75f);
    device.vibrate();
    device.vibrate();
    EXPECT_EQ(device.vibrations(), 2);
}

TEST(LocalDevice, TheLanguageOfALocaleIsItsFirstTwoLetters) {
    // Letters are lowered, and what does not look like a language code falls back to en: POSIX
    // must not turn into po.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ja_JP.UTF-8", "ja"}, {"EN_us", "en"}, {"fr", "fr"}, {"de.UTF-8", "de"},
        {"C", "en"},           {"POSIX", "en"}, {"", "en"},   {"1x_YY", "en"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(language_of_locale(locale), language) << locale;
}

TEST(SecureRandom, IdentifiersHaveTheLengthAndAlphabetAskedForAndDiffer) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    const auto first = secure_random_identifier(32, kAlphabet);
    const auto second = secure_random_identifier(32, kAlphabet);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32u);
    EXPECT_EQ(first->find_first_not_of(kAlphabet), std::string::npos) << *first;
    EXPECT_EQ(second->find_first_not_of(kAlphabet), std::string::npos) << *second;
    EXPECT_NE(*first, *second);
    // Every character turns up over many draws: none is left out by the rejection step.
    std::string many = *secure_random_identifier(4000, kAlphabet);
    // 4000 draws over 36 characters give each about 111 on average, so a character that is missing
    // points to the drawing and not to chance.
    for (char c : kAlphabet)
        EXPECT_NE(many.find(c), std::string::npos) << c;

    // One symbol cannot make differing identifiers, and 257 are one more than a single byte can
    // tell apart; both are refused with an empty optional.
    EXPECT_FALSE(secure_random_identifier(32, "a"));
    EXPECT_FALSE(secure_random_identifier(32, std::string(257, 'a')));
}

}  // namespace
}  // namespace gb
