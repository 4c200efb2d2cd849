#!/usr/bin/python3
"""The web page in a real browser: the lines against the native bands, the
keyboard, the address, offline, accessibility, the layout, and hostile
links.

    page_test.py PAGE_FOLDER BANDS NODE_MODULES SCREENSHOT_FOLDER ENGINE [unittest arguments]

ENGINE is chromium, firefox or webkit (browser.py). Some checks need what
one engine alone gives a test (chromium's DevTools protocol); they say so
where they are skipped.
"""
import base64
import hashlib
import json
import os
import subprocess
import sys
import unittest
import urllib.parse
import urllib.request
from html.parser import HTMLParser

from selenium.webdriver.common.keys import Keys

import browser
from browser import By, shown_lines, wait_ready, wait_until

PAGE, BANDS, NODE_MODULES, SHOTS, ENGINE = sys.argv[1:6]
AXE = os.path.join(NODE_MODULES, "axe-core", "axe.min.js")
browser.NODE_MODULES = NODE_MODULES
OPENING = ["Resistance: 1.0 k ohm, 5%", "Range: 0.95 k ohm to 1.05 k ohm",
           "Series: E3 E6 E12 E24 E48 E96 E192", "SMD: 102, 1001, 01B"]

# The colours by the numbers the page gives its options (the library's).
NUMBER = {name: n for n, name in enumerate(
    "black brown red orange yellow green blue violet grey white silver gold none pink".split())}
# The groups a code of each count uses, in band order.
SLOTS = {1: [], 3: [0, 1, 3], 4: [0, 1, 3, 4], 5: [0, 1, 2, 3, 4], 6: [0, 1, 2, 3, 4, 5]}


def bands(*arguments):
    """What the native bands prints: its standard output and error lines."""
    done = subprocess.run([BANDS, "--color=never", *arguments], capture_output=True, text=True,
                          timeout=30)
    return done.stdout.splitlines(), done.stderr.splitlines()


def value_of(reading):
    """"Resistance: 4.7 k ohm, 5%" -> "4.7 k ohm"."""
    return reading.removeprefix("Resistance: ").split(",")[0]


class PageTest(unittest.TestCase):
    width, height, dark = 1280, 900, False

    def setUp(self):
        self.server = browser.Server(PAGE)
        self.driver = browser.start_browser(self.width, self.height, self.dark, ENGINE)
        self.asked = []
        self.open("")

    def tearDown(self):
        try:
            # Nothing from anywhere but the page's own folder, and no error.
            self.keep_requests()
            for url in self.asked:
                self.assertTrue(url.startswith(self.server.url), f"the page asked for {url}")
            # WebKitGTK's driver gives no console log: a failing script
            # shows there only in what the tests see of the page.
            self.assertIn(self.driver.errors(), ([], None))
        finally:
            browser.quit_browser(self.driver)
            self.server.stop()

    def keep_requests(self):
        """What the browser asked for so far, but blank pages (between
        tests)."""
        self.asked += [url for url in self.driver.requests() or []
                       if not url.startswith(("about:", "data:"))]

    def open(self, fragment):
        self.driver.get(self.server.url + fragment)
        wait_ready(self.driver)
        self.keep_requests()  # a document's own record goes with it

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def option(self, name, value):
        return self.driver.find_element(By.CSS_SELECTOR, f'input[name="{name}"][value="{value}"]')

    def click_code(self, colours):
        """Clicks the band count, then each colour's label, as a person would."""
        count = len(colours)
        self.option("bands", count).find_element(By.XPATH, "..").click()
        for slot, colour in zip(SLOTS[count], colours):
            self.option(f"slot{slot}", NUMBER[colour]).find_element(By.XPATH, "..").click()

    def type_word(self, word):
        box = self.element("value")
        box.clear()
        box.send_keys(word, Keys.ENTER)

    def fragment(self):
        return urllib.parse.unquote(self.driver.execute_script("return location.hash"))


class NativeTable(PageTest):
    """The page's lines are the lines the native bands prints."""

    def test_codes_clicked(self):
        for colours in [
            ["yellow", "violet", "red", "gold"],
            ["brown", "black", "black", "brown", "red"],
            ["orange", "orange", "black", "brown", "blue", "red"],
            ["yellow", "violet", "pink", "gold"],
            ["yellow", "violet", "orange"],
            ["yellow", "blue", "red", "gold"],          # not in E24: the warning
            ["brown", "black", "black"],                # reads from the other end too
            ["white", "white", "white", "white", "grey", "grey"],
            ["black", "black", "brown", "black", "brown"],
            ["black"],                                  # the zero-ohm band
        ]:
            with self.subTest(colours=colours):
                self.click_code(colours)
                wait_until(self.driver, lambda d: self.fragment() == f"#{len(colours)}/"
                           + "-".join(colours), "the address did not follow the click")
                lines = shown_lines(self.driver)
                details, _ = bands("--details", *colours)
                codes, _ = bands("--value", value_of(details[0]))
                self.assertEqual(lines, details + codes[-1:])

    def take(self, meaning):
        """Takes the typed word's meaning number `meaning` from the choices."""
        self.driver.find_elements(By.CSS_SELECTOR, 'input[name="meaning"]')[meaning].click()

    def assert_lines_of_message(self, codes):
        """The message names the code written, as bands writes it; the lines
        are those bands prints for those colours, and the markings."""
        message = self.element("message").text
        written = [line for line in codes[:-1] if line in message and "cannot" not in line]
        self.assertEqual(len(written), 1, f"{message!r} against {codes!r}")
        colours = written[0].split(": ", 1)[1].split()
        if len(colours) != 4:
            # Why the four bands it had cannot show it, as bands says.
            self.assertIn(codes[0].split(": ", 1)[1], message)
        details, _ = bands("--details", *colours)
        self.assertEqual(shown_lines(self.driver), details + codes[-1:])

    def test_words_typed(self):
        # The opening code has four bands and gold, 5%: a value typed
        # without a tolerance keeps it. Each word: its meanings as the page
        # offers them (the value first, as typed), and the tolerance its
        # value is written with.
        for word, meanings, tolerance in [
            ("4k7", ["value: Resistance: 4.7 k ohm"], "5%"),
            ("4.7 kΩ", ["value: Resistance: 4.7 k ohm"], "5%"),
            ("0.047", ["value: Resistance: 0.047 ohm"], "5%"),
            ("4.75k 1%", ["value: Resistance: 4.75 k ohm, 1%"], "1%"),
            ("1M", ["value: Resistance: 1 M ohm"], "5%"),
            ("0", ["value: Resistance: 0 ohm"], None),
            ("4700", ["value: Resistance: 4.7 k ohm", "four digits: Resistance: 470 ohm"], "5%"),
            ("470", ["value: Resistance: 470 ohm", "three digits: Resistance: 47 ohm"], "5%"),
            # Read as R notation it is the value again: offered once.
            ("10R", ["value: Resistance: 10 ohm", "EIA-96: Resistance: 1.24 ohm, 1%"], "5%"),
            ("01C", ["EIA-96: Resistance: 10.0 k ohm, 1%"], "1%"),
            ("4K7J", ["value: Resistance: 4.7 k ohm, 5%"], "5%"),
            ("4.7k 1%", ["value: Resistance: 4.7 k ohm, 1%"], "1%"),
        ]:
            with self.subTest(word=word):
                self.open("")
                self.type_word(word)
                wait_until(self.driver, lambda d: self.element("message").text, "no message")
                offered = [label.text for label in
                           self.driver.find_elements(By.CSS_SELECTOR, "#choices label")]
                self.assertEqual(offered, meanings if len(meanings) > 1 else [])
                if word == "0":
                    self.assertEqual(self.element("message").text, "1 band: black. With 4 bands: "
                                     "0 ohm is marked by one black band, the zero-ohm link")
                    self.assertEqual(shown_lines(self.driver), bands("black")[0] + ["SMD: 0R, 000"])
                    continue
                value = value_of(meanings[0].split(": ", 1)[1])
                codes, _ = bands("--value", value, "--tolerance", tolerance)
                self.assert_lines_of_message(codes)
                # The readings as a marking are among bands' readings of the word.
                readings, _ = bands(word)
                for marking in meanings:
                    if not marking.startswith("value: "):
                        self.assertIn(marking if len(readings) > 1 else marking.split(": ", 1)[1],
                                      readings)
                if len(meanings) > 1:
                    # Taking the last reading instead: its value, the tolerance it states.
                    self.take(len(meanings) - 1)
                    wait_until(self.driver, lambda d: d.find_elements(
                        By.CSS_SELECTOR, 'input[name="meaning"]')[-1].is_selected(), "not taken")
                    reading = meanings[-1].split(": ", 1)[1]
                    codes, _ = bands("--value", value_of(reading), "--tolerance",
                                     reading.split(", ")[1] if ", " in reading else "5%")
                    self.assert_lines_of_message(codes)

    def test_words_refused(self):
        for word in ["4,7k", "1m", "-5", "1T"]:
            with self.subTest(word=word):
                self.open("")
                self.type_word(word)
                wait_until(self.driver, lambda d: self.element("message").text, "no message")
                _, errors = bands("--value", word)
                self.assertEqual(errors, [f'bands: value "{word}": {self.element("message").text}'])
                self.assertEqual(shown_lines(self.driver), OPENING)

    def test_typed_value_not_standard(self):
        # A typed value is no misread colour: it is only not a standard value.
        self.type_word("2k1")
        wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 2.1 k ohm, 5%",
                   "the value did not read")
        self.assertIn("Not a standard value of E24, the series of a 5% tolerance: the nearest are "
                      "2 k ohm and 2.2 k ohm", shown_lines(self.driver))
        self.assertFalse(any("misread" in line for line in shown_lines(self.driver)))


class Keyboard(PageTest):
    def active(self):
        return self.driver.execute_script(
            "const e = document.activeElement; return [e.id, e.name, e.value, e.type]")

    def tab_to(self, name, limit=30):
        for _ in range(limit):
            if self.active()[1] == name:
                return
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.fail(f"Tab never reached {name}")

    def test_walk(self):
        self.tab_to("bands")
        self.assertEqual(self.active()[2], "4")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)  # 5 bands
        wait_until(self.driver, lambda d: self.fragment() == "#5/brown-black-black-red-gold",
                   "the arrow did not choose 5 bands")
        self.assertEqual(shown_lines(self.driver)[0], "Resistance: 10.0 k ohm, 5%")
        # Tab goes group by group; the coefficient is not in use at 5 bands.
        visited = []
        for _ in range(5):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(self.active()[1])
        self.assertEqual(visited, ["slot0", "slot1", "slot2", "slot3", "slot4"])
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertNotEqual(self.active()[1], "slot5")
        # Back to the first digit, and an arrow within it.
        for _ in range(5):
            self.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.active()[1], "slot0")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        wait_until(self.driver, lambda d: self.fragment() == "#5/red-black-black-red-gold",
                   "the arrow did not move within the group")
        # The focus ring shows in a document that has the focus, which the
        # driven firefox never gives its page (browser.py).
        if ENGINE != "firefox":
            outline = self.driver.execute_script(
                "return getComputedStyle(document.activeElement).outlineStyle")
            self.assertNotEqual(outline, "none", "the focus is not visible")
        # Enter in the value box.
        self.tab_to("value")
        self.driver.switch_to.active_element.send_keys("4k7", Keys.ENTER)
        wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 4.70 k ohm, 5%",
                   "Enter did not apply the value")


class Address(PageTest):
    def test_round_trip(self):
        self.assertEqual(self.fragment(), "#4/brown-black-red-gold")
        self.click_code(["orange", "orange", "black", "brown", "blue", "red"])
        wait_until(self.driver, lambda d: self.fragment() == "#6/orange-orange-black-brown-blue-red",
                   "the address did not follow")
        six = shown_lines(self.driver)
        self.type_word("4k7")
        wait_until(self.driver, lambda d: self.fragment() == "#6/yellow-violet-black-brown-blue-red/4k7",
                   "the typed value is not in the address")
        typed = shown_lines(self.driver)
        # Back and forward; the value box follows the address.
        self.driver.back()
        wait_until(self.driver, lambda d: self.fragment() == "#6/orange-orange-black-brown-blue-red"
                   and shown_lines(d) == six, "back did not show the code before")
        self.assertTrue(self.option("slot0", NUMBER["orange"]).is_selected())
        self.assertEqual(self.element("value").get_attribute("value"), "")
        self.driver.forward()
        wait_until(self.driver, lambda d: shown_lines(d) == typed, "forward did not come back")
        self.assertEqual(self.element("value").get_attribute("value"), "4k7")
        # A link opened anew shows the same code and the word typed.
        link = self.driver.current_url
        self.driver.get("about:blank")
        self.driver.get(link)
        wait_ready(self.driver)
        self.assertEqual(shown_lines(self.driver), typed)
        self.assertEqual(self.element("value").get_attribute("value"), "4k7")
        self.assertTrue(self.option("slot5", NUMBER["red"]).is_selected())

    def test_link_after_a_typed_word(self):
        # A link opened after a word was typed shows its own code, and the
        # word it carries or none: never the word typed before.
        for fragment, word, reading in [
            ("#5/brown-black-black-brown-brown", "", "Resistance: 1.00 k ohm, 1%"),
            ("#4/yellow-violet-red-gold/4700", "4700", "Resistance: 4.7 k ohm, 5%"),
            ("#4/gold-red-violet-yellow", "", OPENING[0]),
        ]:
            with self.subTest(fragment=fragment):
                self.type_word("4K7J")
                wait_until(self.driver, lambda d: self.fragment().endswith("/4K7J"),
                           "the typed word is not in the address")
                self.driver.execute_script(f"location.hash = {json.dumps(fragment)}")
                wait_until(self.driver, lambda d: self.element("value").get_attribute("value") == word
                           and shown_lines(d)[0] == reading, "the link did not set the value box")

    def test_links_opened(self):
        for fragment, reading in [
            ("#4/yellow-violet-red-gold", "Resistance: 4.7 k ohm, 5%"),
            ("#4/YE-VT-RD-GD", "Resistance: 4.7 k ohm, 5%"),
            ("#1/black", "Resistance: 0 ohm"),
            ("#3/yellow-violet-orange", "Resistance: 47 k ohm, 20%"),
            ("#4/yellow-violet-red-gold/4700", "Resistance: 4.7 k ohm, 5%"),
            ("#4/yellow-violet-brown-gold/4700", "Resistance: 470 ohm, 5%"),
            # The code is the link's; the word is offered, no meaning taken.
            ("#4/brown-black-red-gold/4700", "Resistance: 1.0 k ohm, 5%"),
        ]:
            with self.subTest(fragment=fragment):
                self.open(fragment)
                self.assertEqual(shown_lines(self.driver)[0], reading)
                if fragment.endswith("/4700"):
                    self.assertEqual(self.element("value").get_attribute("value"), "4700")
                    taken = [m.is_selected() for m in self.driver.find_elements(
                        By.CSS_SELECTOR, 'input[name="meaning"]')]
                    self.assertEqual(taken, {"4.7": [True, False], "470": [False, True]}.get(
                        reading.split()[1], [False, False]))


class WrittenLines(HTMLParser):
    """The paragraphs written into index.html's lines box: (class, text)."""

    def __init__(self):
        super().__init__()
        self.lines, self.inside, self.depth = [], False, 0

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if attributes.get("id") == "lines":
            self.inside = True
        elif self.inside and tag == "p":
            self.lines.append([attributes.get("class"), ""])

    def handle_endtag(self, tag):
        if self.inside and tag == "div":
            self.inside = False

    def handle_data(self, data):
        if self.inside and self.lines:
            self.lines[-1][1] += data


CHROMIUM_ONLY = unittest.skipUnless(
    ENGINE == "chromium", "needs chromium's DevTools protocol, which the others do not speak")


class FirstReading(PageTest):
    """The opening code's lines are in index.html, to show before the
    module is here; they are the module's, and never stand for a link's."""

    # Every frame painted (a callback before each), from the document's
    # start: the reading as it stands and whether it can be seen.
    FRAMES = """
    window.frames_seen = [];
    const frame = () => {
      const reading = document.querySelector('#lines .reading');
      if (reading) window.frames_seen.push(
        [reading.textContent, getComputedStyle(reading).visibility]);
      if (document.documentElement.dataset.ready !== '1') requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    """

    def written(self):
        with urllib.request.urlopen(self.server.url + "index.html", timeout=30) as response:
            parser = WrittenLines()
            parser.feed(response.read().decode("utf-8"))
        return [tuple(line) for line in parser.lines]

    def shown(self):
        return [tuple(line) for line in self.driver.execute_script(
            "return [...document.querySelectorAll('#lines p')].map(p => [p.className, p.textContent])")]

    def test_written_lines_are_the_modules(self):
        written = self.written()
        self.assertEqual([text for _, text in written], OPENING)
        # The module's own lines for the opening code, made anew: from
        # another code back to the opening one.
        self.click_code(["yellow", "violet", "red", "gold"])
        wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 4.7 k ohm, 5%",
                   "the click did not read")
        self.click_code(["brown", "black", "red", "gold"])
        wait_until(self.driver, lambda d: shown_lines(d) == OPENING, "the click did not read")
        self.assertEqual(self.shown(), written)

    @CHROMIUM_ONLY  # a script in every new document before the page's own
    def test_not_shown_for_a_link(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": self.FRAMES})
        for fragment, reading in [("#4/yellow-violet-red-gold", "Resistance: 4.7 k ohm, 5%"),
                                  ("#4/gold-red-violet-yellow", OPENING[0]),
                                  ("", OPENING[0])]:
            with self.subTest(fragment=fragment):
                self.driver.get("about:blank")
                self.open(fragment)
                frames = self.driver.execute_script("return window.frames_seen")
                self.assertTrue(frames)
                seen = [text for text, visibility in frames if visibility == "visible"]
                # Before the module answers, a link shows no reading at all:
                # no frame shows a reading but the one the link leads to.
                self.assertEqual(set(seen), {reading})


class Offline(PageTest):
    def test_after_the_server_stops(self):
        wait_until(self.driver, lambda d: d.execute_script(
            "return !!navigator.serviceWorker.controller"), "no service worker took the page")
        self.server.stop()
        self.driver.refresh()
        wait_ready(self.driver)
        self.assertEqual(shown_lines(self.driver), OPENING)
        self.click_code(["yellow", "violet", "red", "gold"])
        wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 4.7 k ohm, 5%",
                   "offline, a click did not read")
        self.type_word("01C")
        wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 10 k ohm, 1%",
                   "offline, a typed marking did not read")


class Accessibility(PageTest):
    def scan(self):
        with open(AXE, encoding="utf-8") as file:
            self.driver.execute_script(file.read())
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document).then(r => done([r.passes.length,"
            " r.violations.map(v => [v.id, v.impact, v.nodes.length])]),"
            " e => done([0, [['axe failed', String(e), 0]]]))")
        passes, result = result
        self.assertGreater(passes, 10, "axe-core checked next to nothing")
        print(f"axe-core ({'dark' if self.dark else 'light'}): {result or 'no violation'}",
              file=sys.stderr)
        return [v for v in result if v[1] in ("serious", "critical") or v[0] == "axe failed"]

    def test_no_serious_violation(self):
        self.assertEqual(self.scan(), [])
        self.element("codes").click()
        self.type_word("4,7k")  # a message shown
        self.assertEqual(self.scan(), [])


class AccessibilityDark(Accessibility):
    dark = True


class Phone(PageTest):
    width, height = 390, 844

    def test_no_sideways_scroll(self):
        for fragment in ["", "#6/white-white-white-white-grey-grey", "#1/black"]:
            with self.subTest(fragment=fragment):
                self.open(fragment)
                self.element("codes").click()
                self.type_word("x" * 300)
                wait_until(self.driver, lambda d: self.element("message").text, "no message")
                self.assertEqual(self.driver.execute_script(
                    "return document.documentElement.scrollWidth - document.documentElement.clientWidth"),
                    0)
        # Touch targets of at least 24 px: the labels, with the options in them.
        small = self.driver.execute_script(
            "return [...document.querySelectorAll('label, button, input:not(label input)')]"
            ".map(e => [e.outerHTML.slice(0, 60), e.getBoundingClientRect()])"
            ".filter(([, r]) => r.width && (r.width < 24 || r.height < 24)).map(([h]) => h)")
        self.assertEqual(small, [])

    def test_screenshot(self):
        self.open("#4/yellow-violet-red-gold")
        self.element("codes").click()
        self.driver.set_window_size(self.width, self.driver.execute_script(
            "return document.documentElement.scrollHeight + 140"))
        self.driver.save_screenshot(os.path.join(SHOTS, "web-phone.png"))


class Desktop(PageTest):
    def test_screenshot(self):
        self.click_code(["yellow", "violet", "black", "brown", "gold"])
        self.type_word("4k75")
        wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 4.75 k ohm, 5%",
                   "the value did not read")
        self.element("codes").click()
        # Groups side by side.
        tops = self.driver.execute_script(
            "return [...document.querySelectorAll('fieldset')].map(f => f.getBoundingClientRect().top)")
        self.assertEqual(len(set(tops)), 1, "the groups are not side by side")
        self.driver.set_window_size(self.width, self.driver.execute_script(
            "return document.documentElement.scrollHeight + 140"))
        self.driver.save_screenshot(os.path.join(SHOTS, "web.png"))

    def test_no_sideways_scroll_between(self):
        self.open("#6/white-white-white-white-grey-grey")
        for width in (600, 768, 900, 1024, 1280, 1600):
            with self.subTest(width=width):
                self.driver.set_window_size(width, 900)
                wait_until(self.driver, lambda d: d.execute_script("return innerWidth") <= width,
                           "the window did not take its width")
                self.assertEqual(self.driver.execute_script(
                    "return document.documentElement.scrollWidth - document.documentElement.clientWidth"),
                    0)
                # No option's text runs out of its group.
                spilled = self.driver.execute_script(
                    "return [...document.querySelectorAll('fieldset label')].filter(l =>"
                    " l.scrollWidth > l.clientWidth + 1).map(l => l.textContent)")
                self.assertEqual(spilled, [])


class Clipboard(PageTest):
    @CHROMIUM_ONLY  # the permission to read the clipboard back
    def test_copy(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open("#4/yellow-blue-red-gold")
        self.element("copy").click()
        wait_until(self.driver, lambda d: self.element("message").text == "Copied.", "not copied")
        copied = self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0](String(e)))")
        # The colours and the lines, as the resistor window copies them.
        self.assertEqual(copied.split("\r\n"), [
            "Bands: yellow blue red gold",
            "Resistance: 4.6 k ohm, 5%",
            "Range: 4.37 k ohm to 4.83 k ohm",
            "Series: none",
            "Not in E24, the series of a 5% tolerance: the nearest standard values are 4.3 k ohm "
            "and 4.7 k ohm; a colour may be misread",
            "Perhaps misread: yellow violet red gold, 4.7 k ohm, 5% (band 2 violet seen as blue: "
            "poor light or faded paint)",
            "Perhaps misread: orange blue red gold, 3.6 k ohm, 5% (band 1 orange seen as yellow: "
            "poor light or faded paint)",
            "SMD: 462, 4601",
            ""])


class Hostile(PageTest):
    def assert_harmless(self):
        self.assertIsNone(self.driver.execute_script("return window.hit"))
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('img, iframe, object, embed').length"), 0)
        # No script but the page's own, inside its head.
        self.assertEqual(self.driver.execute_script(
            "return [...document.scripts].map(s => s.parentNode === document.head && !s.src)"), [True])

    def test_links(self):
        for fragment in [
            "#<img src=x onerror=window.hit=1>",
            "#%3Cimg%20src%3Dx%20onerror%3Dwindow.hit%3D1%3E",
            "#4/<svg onload=window.hit=1>-red-red-red",
            "#4/yellow-violet-red-gold/<img src=x onerror=window.hit=1>",
            "#4/gold-red-violet-yellow",
            "#7/red-red-red-red-red-red-red",
            "#%E0%A4%A",
            "#" + "4/red-" * 3000,
            "#javascript:window.hit=1",
        ]:
            with self.subTest(fragment=fragment[:60]):
                self.driver.get("about:blank")
                self.open(fragment)
                self.assert_harmless()
                lines = shown_lines(self.driver)
                message = self.element("message").text
                if "/yellow-violet-red-gold/" in fragment:
                    self.assertEqual(lines[0], "Resistance: 4.7 k ohm, 5%")
                    self.assertIn("<img src=x onerror=window.hit=1>", message)
                else:
                    # The opening code, and why the link shows no code.
                    self.assertEqual(lines, OPENING)
                    self.assertTrue(message.startswith("The link "), message)
                # Still working.
                self.click_code(["yellow", "violet", "red", "gold"])
                wait_until(self.driver, lambda d: shown_lines(d)[0] == "Resistance: 4.7 k ohm, 5%",
                           "the page stopped working")
        self.open("#4/gold-red-violet-yellow")
        self.assertEqual(self.element("message").text,
                         'The link "4/gold-red-violet-yellow" shows no code: band 1 of 4 (first '
                         'digit): gold is not offered; choose black, brown, red, orange, yellow, '
                         'green, blue, violet, grey, white; here is the opening code.')

    def test_policy(self):
        # The policy, from the page and from the server: only the page's own
        # files, no script or style but the one of each inside the page
        # (named by their hashes, computed here), and no text is ever taken
        # as markup (Trusted Types).
        meta = self.driver.find_element(
            By.CSS_SELECTOR, 'meta[http-equiv="Content-Security-Policy"]').get_attribute("content")
        header = self.driver.execute_async_script(
            "fetch('./').then(r => arguments[0](r.headers.get('Content-Security-Policy')))")
        inside = self.driver.execute_script(
            "return ['script', 'style'].map(tag =>"
            " [...document.querySelectorAll(tag)].map(element => element.textContent))")
        script, style = (" ".join(f"'sha256-{base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()}'"
                                  for text in texts) for texts in inside)
        for policy in (meta, header):
            directives = {part.split()[0]: " ".join(part.split()[1:])
                          for part in policy.split(";") if part.strip()}
            self.assertEqual(directives["default-src"], "'self'")
            self.assertEqual(directives["script-src"], script + " 'wasm-unsafe-eval'")
            self.assertEqual(directives["style-src"], style)
            self.assertEqual(directives["worker-src"], "'self'")
            self.assertEqual(directives["require-trusted-types-for"], "'script'")
        self.assertEqual(header, meta + "; frame-ancestors 'none'")
        refused = self.driver.execute_script(
            "try { document.getElementById('message').innerHTML = '<b>x</b>'; return false; }"
            " catch (e) { return e instanceof TypeError; }")
        self.assertTrue(refused, "markup from a text was not refused")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#message b').length"), 0)
        self.driver.errors()  # the refusal is reported; it is the point here

    def test_words_typed(self):
        for word in ["<img src=x onerror=window.hit=1>", "<script>window.hit=1</script>",
                     "4k7" + "\u202e" * 50, "9" * 5000, "Ω" * 400]:
            with self.subTest(word=word[:40]):
                self.type_word(word)
                wait_until(self.driver, lambda d: self.element("message").text, "no message")
                self.assert_harmless()
                self.assertLess(len(self.element("message").text), 600)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[6:]], verbosity=2)
