# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The page in every language it ships: the first of the browser's languages with a catalogue,
or the one chosen in the page, kept; each listed in its own words; the page's own words and the
faces of another script following it; English, whole, for a catalogue it cannot read; and a
whole game in each language with nothing left in English."""
import contextlib
import os
import re
import shutil
import tempfile
import unittest

import driving
from driving import Driving
from quindle_tools import page as page_driver
from selenium.webdriver.common.keys import Keys

CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")


def unquoted(quoted):
    return quoted[1:-1].replace("\\n", "\n").replace('\\"', '"').replace("\\\\", "\\")


def catalogue_messages(language):
    """Each message of a catalogue as written: its English texts (one, or one and its plural),
    then its translations."""
    messages, last = [], None
    with open(os.path.join(CATALOGUES, f"{language}.po"), encoding="utf-8") as catalogue:
        for line in map(str.strip, catalogue):
            keyword, _, quoted = line.partition(" ")
            if keyword in ("msgid", "msgid_plural") or keyword.startswith("msgstr"):
                if keyword == "msgid":
                    messages.append(([], []))
                last = messages[-1][0 if keyword.startswith("msgid") else 1]
                last.append(unquoted(quoted))
            elif line.startswith('"') and last is not None:
                last[-1] += unquoted(line)
    return messages


def english_left_over(language):
    """A pattern for each English text the catalogue says otherwise, matching it however its
    placeholders are filled. Texts with too few letters of their own to tell ("{n}.") and those
    the language keeps as they are ("OK") are no sign of English."""
    patterns = []
    for english, translated in catalogue_messages(language):
        for text in english:
            parts = re.split(r"(\{[a-z]+\})", text.replace("&", ""))
            letters = sum(c.isascii() and c.isalpha() for part in parts[::2] for c in part)
            if text in translated or letters < 4:
                continue
            patterns.append(re.compile("".join(
                re.escape(part) if n % 2 == 0 else ".+" for n, part in enumerate(parts))))
    return patterns


class EveryLanguage(Driving):
    """A whole game in each shipped language, chosen in the page and played by keyboard alone
    with the Alt letters its captions show; nothing the accessibility tree tells on the way may
    be left in English. A new catalogue in po/LINGUAS is played with no change here."""

    def told(self):
        """Every name, description and value in the browser's accessibility tree."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return {node[key]["value"] for node in nodes if not node.get("ignored")
                for key in ("name", "description", "value")
                if isinstance(node.get(key, {}).get("value"), str) and node[key]["value"]}

    def letter_of(self, element_id):
        return self.js("return document.getElementById(arguments[0]).dataset.mnemonic",
                       element_id)

    def test_a_whole_game_by_keyboard_says_nothing_in_english(self):
        with open(os.path.join(CATALOGUES, "LINGUAS"), encoding="utf-8") as linguas:
            languages = [line.strip() for line in linguas if line.strip()[:1] not in ("", "#")]
        for language in languages:
            with self.subTest(language=language):
                self.setUp()
                choice = self.driver.find_element("id", "language")
                choice.find_element("css selector", f"option[value='{language}']").click()
                page_driver.wait_until(lambda: self.js(
                    "return document.documentElement.lang") == language.replace("_", "-"),
                    what=f"the page to speak {language}")
                # WebDriver reads a no-break space (French puts one before "?") as a space.
                translated = {english[0]: translation[0].replace("\xa0", " ")
                              for english, translation in catalogue_messages(language)
                              if english and translation}
                told = set()
                self.play_by_keyboard(self.letter_of, translated.get,
                                      lambda: told.update(self.told()))
                english = english_left_over(language)
                self.assertGreater(len(english), 100)
                # The list of languages names each in its own words: English as "English".
                own_names = set(self.js("return [...document.querySelectorAll("
                                        "'#language option')].map(option => option.text)"))
                left = sorted(text for text in told - own_names
                              if any(p.fullmatch(text) for p in english))
                self.assertEqual(left, [], f"left in English in {language}")


# What the page shows and says in each language: the language it names itself in, the Weigh
# Coins button, the Game menu, the first coin's name, the label of the choice of language, and
# the directions once Left is chosen.
SPOKEN = {
    "en": ["en", "Weigh Coins", "Game", "Coin 1", "Language",
           "Click on a coin to place it on the left side of the scale"],
    "de": ["de", "Wiegen", "Spiel", "Münze 1", "Sprache",
           "Klicken Sie auf eine Münze, um sie auf die linke Waagschale zu legen"],
    "pl": ["pl", "Zważ monety", "Gra", "Moneta 1", "Język",
           "Kliknij monetę, aby położyć ją na lewej szalce"],
    "pt_BR": ["pt-BR", "Pesar moedas", "Jogo", "Moeda 1", "Idioma",
              "Clique em uma moeda para colocá-la no prato esquerdo"],
    "ru": ["ru", "Взвесить (W)", "Игра (M)", "Монета 1", "Язык",
           "Щёлкните по монете, чтобы положить её на левую чашу весов"],
    "ja": ["ja", "量る(W)", "ゲーム(M)", "コイン1", "言語",
           "コインをクリックして天秤の左の皿に載せてください"],
    "zh_CN": ["zh-CN", "称量(W)", "游戏(M)", "1号硬币", "语言", "点击硬币，把它放到天平左边的托盘上"],
}


class Languages(unittest.TestCase):
    """The page speaks the first of the browser's languages it has a catalogue for, or the one
    the player chooses in it, kept across a reload; English, whole, for any other language and
    for a catalogue it cannot read. Each browser is opened with languages of its own."""

    @contextlib.contextmanager
    def opened(self, languages, folder=None):
        site = page_driver.Site(folder or driving.SITE)
        self.driver = page_driver.browser(languages=languages)
        try:
            page_driver.open_game(self.driver, site.url)
            yield
            severe = [entry["message"] for entry in self.driver.get_log("browser")
                      if entry["level"] == "SEVERE" and "favicon" not in entry["message"]]
            self.assertEqual(severe, [], "the browser's console reported errors")
        finally:
            self.driver.quit()
            site.stop()

    def spoken(self):
        """The page's words once it speaks the language chosen at its start."""
        page_driver.wait_for_game(self.driver)
        self.driver.execute_async_script("window.quindlePage.spoken().then(arguments[0])")
        return self.words()

    def words(self):
        def find(element_id):
            return self.driver.find_element("id", element_id)

        shown = [self.driver.execute_script("return document.documentElement.lang"),
                 find("cmdWeigh").text, find("mnuGame").text,
                 find("picCoin(1)").get_attribute("aria-label"),
                 find("language").accessible_name]
        find("cmdLeft").click()
        shown.append(find("lblDirections").text)
        find("cmdOff").click()
        return shown

    def wait_for_language(self, language):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.documentElement.lang") == SPOKEN[language][0],
            what=f"the page to speak {language}")

    def choose(self, language):
        choice = self.driver.find_element("id", "language")
        choice.find_element("css selector", f"option[value='{language}']").click()
        self.wait_for_language(language)

    def test_the_first_of_the_browsers_languages_with_a_catalogue(self):
        for languages, expected in ((["de-AT", "en"], "de"), (["ko", "pl"], "pl"),
                                    (["pt-BR"], "pt_BR"), (["pt"], "pt_BR"), (["ko"], "en"),
                                    (["ja-JP"], "ja"), (["zh-CN", "ja"], "zh_CN"),
                                    (["zh"], "zh_CN")):
            with self.subTest(languages=languages), self.opened(languages):
                self.assertEqual(self.spoken(), SPOKEN[expected])
                self.assertEqual(
                    self.driver.find_element("id", "language").get_attribute("value"), expected)

    def test_a_language_chosen_in_the_page_is_kept_across_a_reload(self):
        with self.opened(["de"]):
            self.assertEqual(self.spoken(), SPOKEN["de"])
            self.choose("pl")
            self.assertEqual(self.words(), SPOKEN["pl"])
            self.driver.refresh()
            self.assertEqual(self.spoken(), SPOKEN["pl"])
            self.choose("en")
            self.assertEqual(self.words(), SPOKEN["en"])
            self.driver.refresh()
            self.assertEqual(self.spoken(), SPOKEN["en"])

    def test_each_language_is_listed_under_its_own_name_whatever_the_page_speaks(self):
        listed = [["en", "en", "English"], ["de", "de", "Deutsch"], ["es", "es", "Español"],
                  ["fr", "fr", "Français"], ["it", "it", "Italiano"], ["ja", "ja", "日本語"],
                  ["nl", "nl", "Nederlands"], ["pl", "pl", "Polski"],
                  ["pt_BR", "pt-BR", "Português (Brasil)"],
                  ["ru", "ru", "Русский"], ["zh_CN", "zh-CN", "简体中文"]]
        read = "return [...document.querySelectorAll('#language option')].map(" \
            "option => [option.value, option.lang, option.textContent])"
        with self.opened(["en"]):
            self.spoken()
            self.assertEqual(self.driver.execute_script(read), listed)
            self.choose("de")
            self.assertEqual(self.driver.execute_script(read), listed)

    def test_the_choice_is_made_by_keyboard(self):
        with self.opened(["en"]):
            self.spoken()
            choice = self.driver.find_element("id", "language")
            choice.send_keys(Keys.END)
            self.assertEqual(choice.get_attribute("value"), "zh_CN")
            self.wait_for_language("zh_CN")
            self.assertEqual(self.words(), SPOKEN["zh_CN"])

    FETCHED_FACES = """
        return performance.getEntriesByType('resource').map(entry => entry.name)
            .filter(name => /fonts\/QuindleSans-\w+-\w+\.woff2$/.test(name))
            .map(name => name.split('/').pop()).sort();"""

    def test_a_language_of_another_script_alone_fetches_faces_of_its_own(self):
        with self.opened(["en"]):
            self.spoken()
            self.assertEqual(self.driver.execute_script(self.FETCHED_FACES), [],
                             "an English visit fetched a language's faces")
            # A catalogue's bytes, read whole as text, hold letters of any script.
            choice = self.driver.find_element("id", "language")
            for latin, tag in (("de", "de"), ("es", "es"), ("fr", "fr"), ("it", "it"),
                               ("nl", "nl"), ("pl", "pl"), ("pt_BR", "pt-BR")):
                choice.find_element("css selector", f"option[value='{latin}']").click()
                page_driver.wait_until(lambda: self.driver.execute_script(
                    "return document.documentElement.lang") == tag,
                    what=f"the page to speak {latin}")
                self.assertEqual(self.driver.execute_script(self.FETCHED_FACES), [],
                                 f"{latin} fetched a language's faces")
            self.choose("ru")
            self.assertEqual(self.driver.execute_script(self.FETCHED_FACES),
                             ["QuindleSans-Bold-ru.woff2", "QuindleSans-Regular-ru.woff2"])
            self.assertTrue(self.driver.execute_script(
                "return document.fonts.check('bold 11px \"Quindle Sans\"', 'Взвесить')"))
            # Japanese and Chinese share their characters: each fetches its own faces alone.
            self.choose("ja")
            self.assertEqual(self.driver.execute_script(self.FETCHED_FACES),
                             ["QuindleSans-Bold-ja.woff2", "QuindleSans-Bold-ru.woff2",
                              "QuindleSans-Regular-ja.woff2", "QuindleSans-Regular-ru.woff2"])
            self.choose("zh_CN")
            self.assertEqual(len(self.driver.execute_script(self.FETCHED_FACES)), 6,
                             "Chinese fetched other faces than its own")
            self.assertTrue(self.driver.execute_script(
                "return document.fonts.check('bold 11px \"Quindle Sans zh_CN\"', '称量')"))

    PAGE_WORDS = """
        const closes = [...document.querySelectorAll('dialog .close')];
        return [document.querySelector('meta[name="description"]').content,
                ...new Set(closes.map(close => close.getAttribute('aria-label'))),
                document.querySelector('#ended p').textContent,
                document.getElementById('restart').textContent];"""

    def manifest(self):
        """Where the page points a browser that installs it, and what it reads there."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            const link = document.querySelector('link[rel="manifest"]');
            fetch(link.href).then(response => response.json()).then(manifest => done(
                [link.getAttribute('href'), manifest.lang, manifest.description]));""")

    def test_the_pages_own_words_follow_the_language(self):
        english = ["Find the odd coin among twelve in three weighings.", "Close",
                   "Quindle has ended.", "Start Quindle again"]
        german = ["Finden Sie in drei Wägungen unter zwölf Münzen die falsche.", "Schließen",
                  "Quindle wurde beendet.", "Quindle neu starten"]
        with self.opened(["en"]):
            self.spoken()
            self.assertEqual(self.driver.execute_script(self.PAGE_WORDS), english)
            self.choose("de")
            self.assertEqual(self.driver.execute_script(self.PAGE_WORDS), german)
            self.assertEqual(self.manifest(), ["manifest-de.webmanifest", "de", german[0]])
            self.choose("pt_BR")
            self.assertEqual(self.manifest(), [
                "manifest-pt_BR.webmanifest", "pt-BR",
                "Encontre em três pesagens a moeda falsa entre doze."])
            # The board's English is the page's own, as written in it.
            self.choose("en")
            self.assertEqual(self.driver.execute_script(self.PAGE_WORDS), english)
            self.assertEqual(self.manifest(), ["manifest.webmanifest", "en", english[0]])

    def message_box(self):
        """The message box once it is open: its title and prompt."""
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('message').open"), what="the message box")
        return [self.driver.find_element("id", "message-title").text,
                self.driver.find_element("id", "message-prompt").text]

    # Each language's message box on empty pans, and whether the language has faces of its own,
    # which then arrive under the dialog too and have the page measure and draw again beneath it.
    UNDER_A_DIALOG = (
        ("de", ["Moment mal!", "Wie wäre es, ein paar Münzen auf die Waage zu legen?"], False),
        ("ru", ["Постойте!", "Может, положите на весы несколько монет?"], True),
        ("ja", ["おっと！", "天秤にコインを載せてみてはいかがですか？"], True),
    )

    # The choice, with a note of whether faces of a language's own came since: the page's own
    # listener, added before this one, has heard them first.
    CHOOSE_UNDER_A_DIALOG = """
        const [language] = arguments;
        window.ownFacesCame = false;
        document.fonts.addEventListener('loadingdone', event => {
            // A language's own faces are its letters' alone, or in a family of its own.
            window.ownFacesCame ||= event.fontfaces.some(
                face => face.unicodeRange !== 'U+0-10FFFF' || /Quindle Sans \w/.test(face.family));
        });
        const choice = document.getElementById('language');
        choice.value = language;
        choice.dispatchEvent(new Event('change'));"""

    def test_a_catalogue_arriving_under_a_dialog_is_spoken_once_it_closes(self):
        for language, box, own_faces in self.UNDER_A_DIALOG:
            with self.subTest(language=language), self.opened(["en"]):
                self.spoken()
                self.driver.find_element("id", "cmdWeigh").click()
                self.assertEqual(self.message_box(),
                                 ["Hey!", "How about putting some coins on the scale?"])
                # The list lies under the modal box, out of the player's reach: the choice stands
                # for a catalogue that arrives late, as it may on a slow network.
                self.driver.execute_script(self.CHOOSE_UNDER_A_DIALOG, language)
                page_driver.wait_until(lambda: self.driver.execute_script(
                    "return performance.getEntriesByType('resource').some(entry => "
                    "entry.name.endsWith(`/locale/${arguments[0]}.mo`) && entry.responseEnd > 0)",
                    language), what="the catalogue to arrive")
                if own_faces:
                    page_driver.wait_until(lambda: self.driver.execute_script(
                        "return window.ownFacesCame"), what="the language's faces to arrive")
                self.driver.find_element("id", "message-ok").click()
                self.wait_for_language(language)
                self.assertEqual(self.words(), SPOKEN[language])
                self.driver.find_element("id", "cmdWeigh").click()
                self.assertEqual(self.message_box(), box)
                self.driver.find_element("id", "message-ok").click()

    def test_a_damaged_catalogue_gives_english_whole(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        site = os.path.join(folder, "site")
        shutil.copytree(driving.SITE, site)
        with open(os.path.join(site, "locale", "de.mo"), "r+b") as catalogue:
            catalogue.truncate(100)
        with self.opened(["de"], site):
            self.assertEqual(self.spoken(), SPOKEN["en"])


if __name__ == "__main__":
    driving.main()
