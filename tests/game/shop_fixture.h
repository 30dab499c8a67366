#pragma once
// The real game scene on a save store kept in a file, with the trade and workshop windows
// reached as their townspeople reach them, the bag filled as a previous session left it, and
// the store read back from the disk after a flush.
#include <gtest/gtest.h>

#include <string>

#include "engine/save/save_store.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/common.h"
#include "game/menus/main_sell_window.h"
#include "game/menus/main_shop_window.h"
#include "game/menus/window_lookup.h"
#include "tests/game/field_fixture.h"
#include "tests/support/temp_folder.h"

namespace gb::game::test {

class ShopFixture {
public:
    // The file-backed store replaces the fixture's own, so it too starts past the story's opening.
    ShopFixture() : store_(folder_ / "save.json") {
        field.engine.set_save_store(&store_);
        store_.set_int(FieldFixture::FIN_KEY, FieldFixture::LAST_CHAPTER);
    }
    ~ShopFixture() { field.engine.set_save_store(nullptr); }

    void Store(const std::string& key, int value) { store_.set_int(key + "_0", value); }
    void StoreSlot(int slot, EN_MAT mat, int num) {
        Store("KeyBugMatNum" + std::to_string(slot), num);
        Store("KeyBugMatType" + std::to_string(slot), static_cast<int>(mat));
        Store("KeyBugMatFish" + std::to_string(slot), 0);
    }
    static std::string ItemKey(ItemPara::EN_ITEM kind, int idx) { return Common::GetItemNumKey(kind, idx); }

    void Start() { field.StartAndSettle(); }
    MainShopWindow& Shop() { return *field.Find("MenuWindows/MainShopWindow").get_component<MainShopWindow>(); }
    MainSellWindow& Sell() { return *field.Find("MenuWindows/MainSellWindow").get_component<MainSellWindow>(); }
    template <class W>
    W& Window(const std::string& name) {
        return *field.Find("MenuWindows/" + name).get_component<W>();
    }
    // Opens a window the way its townsperson does: its named open operation.
    void Call(const std::string& window, const char* method) {
        field.Find("MenuWindows/" + window).components().front()->call_method(method);
        field.engine.run_frame();
    }
    void OpenShop(ItemPara::EN_SHOP shop) {
        Shop().PUB_Open(static_cast<int32_t>(shop));
        field.engine.run_frame();
    }
    void OpenSell() {
        Shop().PUB_SELLWindowOpen();
        field.engine.run_frame();
    }

    void Press(const std::string& handler) {
        field.Press(handler);
        field.engine.run_frame();
    }
    std::string TextOf(const std::string& path) { return field.Find(path).get_component<Text>()->text(); }
    Color ColorOf(const std::string& path) { return field.Find(path).get_component<Text>()->color(); }
    bool Open(const char* window) {
        const WindowControl* control = FindWindow(field.engine, window);
        EXPECT_NE(control, nullptr) << "no window " << window;
        return control && control->is_open();
    }
    int Gold() { return field.ui->PUB_GetGold(); }

    // The value of `key` in the store as the next session loads it from the disk.
    int Flushed(const std::string& key, int fallback = -12345) {
        EXPECT_TRUE(store_.flush());
        SaveStore reread(folder_ / "save.json");
        reread.load();
        return reread.get_int(key + "_0", fallback);
    }

    bool FlushedBool(const std::string& key, bool fallback) {
        EXPECT_TRUE(store_.flush());
        SaveStore reread(folder_ / "save.json");
        reread.load();
        return reread.get_bool(key + "_0", fallback);
    }

    FieldFixture field;

private:
    gb::test::TempFolder folder_;
    SaveStore store_;
};

}  // namespace gb::game::test
