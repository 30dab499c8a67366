#pragma once
// The names of the save keys. Global keys are stored under the bare name; slotted
// keys (all game progress) go through Common's slot operations. Keys built from an
// index append it in decimal ("KeyFishGetCnt" + 12); keys built from an enumerator
// use its name ("KeyItemNum" + "ROD" + 0; a chest's or side event's name alone).
#include <string_view>

namespace gb::game {

struct CommonSaveKeys {
    // Global: settings and appearance.
    static constexpr std::string_view KEY_LOADDATA = "KeyLoadData";  // slot number; nothing writes it
    static constexpr std::string_view KEY_ISFIRST = "isFirst";
    static constexpr std::string_view KEY_BUGFIX1 = "KeyBugFix1";
    static constexpr std::string_view KEY_LANG = "KeyLANG";
    static constexpr std::string_view KEY_BGM = "KeyBGM";
    static constexpr std::string_view KEY_SE = "KeySE";
    static constexpr std::string_view KEY_VIBE = "KeyVIBE";
    static constexpr std::string_view KEY_IMGQ = "KeyIMGQ";
    static constexpr std::string_view KEY_SKIN_HAIR = "KeySkinHair";
    static constexpr std::string_view KEY_SKIN_BODY = "KeySkinBody";
    static constexpr std::string_view KEY_SKIN_FACE = "KeySkinFace";
    static constexpr std::string_view KEY_ADSMODE = "KeyAdsMode";
    static constexpr std::string_view KEY_FIRSTADS = "KeyFirstAds";
    static constexpr std::string_view KEY_REVIEW = "KeyReview";

    // Slotted: progress.
    static constexpr std::string_view KEY_GOLD = "KeyGold";
    static constexpr std::string_view KEY_INFOTEXT = "KeyInfoText";
    static constexpr std::string_view KEY_STORY_OLDMAP = "KeyStoryOldMap";
    static constexpr std::string_view KEY_FINEVCPNUM = "KeyFinEvCPNum";
    static constexpr std::string_view KEY_REVIEWSEQ = "KeyReviewSeq";
    static constexpr std::string_view KEY_GAMETIME = "KeyGameTime";
    static constexpr std::string_view KEY_GAMETIME_TENMIN = "KeyGameTime_TenMin";
    static constexpr std::string_view KEY_IMPORTANT_GETSHIP = "KeyImportantGetShip";
    static constexpr std::string_view KEY_IMPORTANT_SUBMARINEMEMO = "KeyImportantSubmarineMemo";
    static constexpr std::string_view KEY_IMPORTANT_GOLDFLOG_GIVE = "KeyImportantGoldFrog_GIVE";
    // + golden-frog spawn area, 0 to MAXNUM_KEY_IMPORTANT_GOLDFLOG - 1
    static constexpr std::string_view KEY_IMPORTANT_GOLDFLOG = "KeyImportantGoldFrogAREA";
    // Golden frogs held: the name of the golden frog's material.
    static constexpr std::string_view KEY_IMPORTANT_GOLDFLOG_HAVE = "MAT_N027_1_IMPOTANT";
    static constexpr std::string_view KEY_FISHGETCNT = "KeyFishGetCnt";    // + fish kind
    static constexpr std::string_view KEY_FISHSIZEMAX = "KeyFishSizeMAX";  // + fish kind
    static constexpr std::string_view KEY_ITEMNUM = "KeyItemNum";          // + item kind name + index
    static constexpr std::string_view KEY_EPICROD = "EpicRod";
    static constexpr std::string_view KEY_EPICNIFE = "EpicNife";
    static constexpr std::string_view KEY_EPICFOOD = "EpicFood";
    static constexpr std::string_view KEY_EPICDRES = "EpicDres";
    static constexpr std::string_view KEY_RODSPEED = "RodSpeed";
    static constexpr std::string_view KEY_BUGMATNUM = "KeyBugMatNum";  // + bag slot
    static constexpr std::string_view KEY_BUGMATTYPE = "KeyBugMatType";
    static constexpr std::string_view KEY_BUGMATFISH = "KeyBugMatFish";
    static constexpr std::string_view KEY_BOXMATNUM = "KeyBoxMatNum";  // + box slot
    static constexpr std::string_view KEY_BOXMATTYPE = "KeyBoxMatType";
    static constexpr std::string_view KEY_BOXMATFISH = "KeyBoxMatFish";
    static constexpr std::string_view KEY_BUGITEM = "KeyBugItem";  // + important-item panel
    static constexpr std::string_view KEY_ITEMMODE = "KeyItemMode";

    // Suffixes of the item text keys: description and effect.
    static constexpr std::string_view KEY_MES = "MES";
    static constexpr std::string_view KEY_EF = "EF";
};

}  // namespace gb::game
