// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "board/language/Translated.h"
#include "board/view/Captions.h"
#include "board/view/Controls.h"
#include "board/view/Menus.h"

namespace quindle::testing {
namespace {

// The captions that share one set of access keys: Alt and a letter reach each of them.
struct KeyGroup {
    std::string Where;
    std::vector<std::string> Captions;
};

// The main window's menu titles and buttons, each menu's items, and each dialog's buttons.
std::vector<KeyGroup> Groups() {
    KeyGroup window{"the main window", {}};
    for (const menus::Menu& menu : menus::MenuBar()) {
        window.Captions.emplace_back(menu.Caption);
    }
    for (const controls::Control& control : controls::MainWindow()) {
        if (!control.Caption.empty() && control.Is == controls::Kind::Button) {
            window.Captions.push_back(control.Caption);
        }
    }
    std::vector<KeyGroup> groups{
        window,
        {"Play Again?", {captions::Yes(), captions::No()}},
        {"What The Weighings Show", {captions::ShowAGoodWeighing(), captions::ShowTheWholePlan()}}};
    for (const menus::Menu& menu : menus::MenuBar()) {
        KeyGroup items{menu.Caption, {}};
        for (const menus::Item& item : menu.Items) {
            if (item.Caption != nullptr) {
                items.Captions.emplace_back(item.Caption);
            }
        }
        groups.push_back(items);
    }
    return groups;
}

// The letter after the one "&", lower-cased; both front ends match a key to a plain letter, so
// anything else is no key at all: "".
std::string AccessKey(const std::string& caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string::npos || at + 1 >= caption.size() ||
        caption.find('&', at + 1) != std::string::npos ||
        std::isalpha(static_cast<unsigned char>(caption[at + 1])) == 0) {
        return "";
    }
    return std::string(1, static_cast<char>(std::tolower(caption[at + 1])));
}

// Each caption has one key of its own, a plain letter, and no two in a group share it.
void ExpectUniqueKeys(const std::vector<KeyGroup>& groups) {
    for (const KeyGroup& group : groups) {
        std::set<std::string> keys;
        for (const std::string& caption : group.Captions) {
            const std::string key = AccessKey(caption);
            EXPECT_NE(key, "") << caption << " in " << group.Where;
            EXPECT_TRUE(keys.insert(key).second) << caption << " in " << group.Where;
        }
    }
}

class AccessKeys : public ::testing::TestWithParam<std::string> {
  protected:
    ~AccessKeys() override { language::Speak(""); }
};

TEST_P(AccessKeys, AreUniqueInEachMenuAndWindow) {
    std::ifstream file(QUINDLE_LOCALE_BUILD_DIR "/" + GetParam() + "/LC_MESSAGES/quindle.mo",
                       std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    ASSERT_TRUE(language::Speak(bytes.str())) << GetParam();
    ExpectUniqueKeys(Groups());
}

INSTANTIATE_TEST_SUITE_P(EachCatalogue, AccessKeys, ::testing::Values(QUINDLE_LINGUAS),
                         [](const auto& info) { return info.param; });

TEST(AccessKeysInEnglish, AreUniqueInEachMenuAndWindow) {
    ExpectUniqueKeys(Groups());
}

// The check itself: a shared letter, a caption without one, and one with two.
TEST(AccessKeysCheck, FindsEachFault) {
    EXPECT_NONFATAL_FAILURE(ExpectUniqueKeys({{"a menu", {"&New", "&Next"}}}), "&Next");
    EXPECT_NONFATAL_FAILURE(ExpectUniqueKeys({{"a menu", {"&New", "Quit"}}}), "Quit");
    EXPECT_NONFATAL_FAILURE(ExpectUniqueKeys({{"a menu", {"&Ne&w"}}}), "&Ne&w");
    EXPECT_NONFATAL_FAILURE(ExpectUniqueKeys({{"a menu", {"&Über"}}}), "&Über");
}

// A caption with no Latin letter of its own keeps one in parentheses after it, which is its key
// as any other: two alike are found, and one shown without its "&" has none.
TEST(AccessKeysCheck, ReadsTheLetterInParentheses) {
    ExpectUniqueKeys({{"a menu", {"新しいゲーム(&N)", "終了(&Q)", "Взвесить (&W)"}}});
    EXPECT_NONFATAL_FAILURE(ExpectUniqueKeys({{"a menu", {"新游戏(&N)", "否(&N)"}}}), "否(&N)");
    EXPECT_NONFATAL_FAILURE(ExpectUniqueKeys({{"a menu", {"量る(W)"}}}), "量る(W)");
}

}  // namespace
}  // namespace quindle::testing
