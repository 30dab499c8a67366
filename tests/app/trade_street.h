#pragma once
// The first island with a keeper of every trade standing near the start (a shopkeeper of the
// first shop list, an innkeeper asking 20 gold, the rod maker, the bait maker, the shipwright
// and the box keeper), on a copy of the content; the save's story is over and its language is
// English, so a script talks to them and answers them by their captions as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb::test {

class TradeStreet {
public:
    TradeStreet() {
        std::filesystem::copy(GB_CONTENT_DIR, content(), std::filesystem::copy_options::recursive);
        AddKeepers(content() / "maps" / "FIRSTISLAND.tmj");
        end_story(data());
        run_cli({"save", "set", "KeyLANG", "int", "1", "--data-dir", data().string()});
    }

    // Writes the save a previous session left (`save-set` lines), read when the next scene starts.
    void Seed(const std::string& lines) { EXPECT_EQ(Run(lines).status, 0) << lines; }

    // Runs `script` headless on the street; the scene has come in and its cover lifted first.
    CliResult Play(const std::string& script) { return Run("wait 4\n" + script); }

    // The value the store holds on disk for the slot key KEY ("KeyGold" reads "KeyGold_0"),
    // empty when absent.
    std::string Stored(const std::string& key) const {
        const CliResult got = run_cli({"save", "get", key + "_0", "--data-dir", data().string()});
        std::string value = got.out;
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        return got.status == 0 ? value : std::string();
    }

    std::filesystem::path content() const { return folder / "content"; }
    std::filesystem::path data() const { return folder / "data"; }

    TempFolder folder;

private:
    CliResult Run(const std::string& script) {
        write_file_bytes(folder / "play.txt", script);
        return run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script", (folder / "play.txt").string(),
                        "--data-dir", data().string(), "--content", content().string()});
    }

    struct Keeper {
        const char* kind;
        int x, y;
        const char* extra;  // a further property, or none
    };

    static void AddKeepers(const std::filesystem::path& map) {
        constexpr Keeper keepers[] = {
            {"SHOP", 360, 520, R"(,{"name":"shop_kind","type":"int","value":0})"},
            {"INN", 440, 560, R"(,{"name":"inn_gold","type":"int","value":20})"},
            {"ROD_SHOP", 520, 600, ""},
            {"FOOD_SHOP", 400, 650, ""},
            {"SHIP_SHOP", 480, 690, ""},
            {"ITEM_BOX", 600, 620, ""},
        };
        std::string people;
        int id = 900;
        for (const Keeper& k : keepers) {
            people += R"({"height":0,"id":)" + std::to_string(id++) + R"(,"name":"Pepole_)" + k.kind +
                      R"(","point":true,"rotation":0,"type":"Pepole","visible":true,"width":0,"x":)" +
                      std::to_string(k.x) + R"(,"y":)" + std::to_string(k.y) +
                      R"(,"properties":[{"name":"face_type","type":"int","value":1},)"
                      R"({"name":"kind","type":"string","value":")" +
                      k.kind + R"("},{"name":"lines","type":"string","value":"MAP_PP01_1 LAFU"},)"
                               R"({"name":"name_key","type":"string","value":"MAP_ID01_NAME_PP01"})" +
                      k.extra + "]},";
        }
        std::string text = read_file_bytes(map);
        const size_t layer = text.find(R"("name":"People")");
        ASSERT_NE(layer, std::string::npos) << "the island has no People layer";
        const std::string_view objects = R"("objects":[)";
        const size_t list = text.find(objects, layer);
        ASSERT_NE(list, std::string::npos);
        text.insert(list + objects.size(), people);
        write_file_bytes(map, text);
    }
};

}  // namespace gb::test
