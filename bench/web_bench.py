#!/usr/bin/python3
"""The web page's first reading on screen against a blank page from the
same local server, in chromium headless: first visits (no HTTP cache, no
service worker), then visits again (the page from its service worker's
cache).

    web_bench.py PAGE_FOLDER [ROUNDS]

The page is timed opened as it is (its opening code) and opened from a
link to another code (#4/yellow-violet-red-gold). All are timed by the
browser's Element Timing: when the text of the reading (the page) or of
the blank page's one line is first painted, from the start of the
navigation. The line painted must be the one the page shows once it is
ready, with the same text (the opening code's or the link's), else the
benchmark stops. Prints the medians and the ratios to the blank page.
"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

BLANK = ('<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Blank</title></head>'
         '<body><p elementtiming="reading">Blank</p></body></html>\n')

# The time the text marked elementtiming="reading" was first painted, once
# the browser has one, and that element; it waits with a deadline.
PAINTED = """
const done = arguments[arguments.length - 1];
const deadline = setTimeout(() => done(null), 10000);
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    if (entry.identifier === 'reading') {
      clearTimeout(deadline);
      done([entry.renderTime || entry.loadTime, entry.element]);
    }
  }
}).observe({type: 'element', buffered: true});
"""

# Once the page has read its code: the element painted is still the one
# on screen, and its text is the reading the page shows.
SHOWN = """
const [painted, expected] = arguments;
const done = arguments[arguments.length - 1];
const deadline = setTimeout(() => done('the page did not get ready'), 10000);
const check = () => {
  if (document.documentElement.dataset.ready !== '1') return setTimeout(check, 5);
  clearTimeout(deadline);
  const reading = document.querySelector('#lines .reading');
  if (!painted || !painted.isConnected || painted !== reading) {
    done('the line painted first is not the reading shown');
  } else if (getComputedStyle(painted).visibility !== 'visible') {
    done('the reading is not visible');
  } else {
    done(painted.textContent === expected ? null : 'the reading painted is ' + painted.textContent);
  }
};
check();
"""


def measure(driver, url, expected=None):
    driver.get("about:blank")
    driver.get(url)
    painted = driver.execute_async_script(PAINTED)
    if painted is None:
        raise RuntimeError(f"nothing painted at {url}")
    if expected is not None:
        fault = driver.execute_async_script(SHOWN, painted[1], expected)
        if fault:
            raise RuntimeError(f"{url}: {fault}")
    return painted[0]


def line(what, times, blank=None):
    median = statistics.median(times)
    ratio = f"  ratio {median / blank:.2f}" if blank else ""
    print(f"  {what:<40} median {median:6.1f} ms (min {min(times):.1f}, max {max(times):.1f}){ratio}")
    return median


def compare(driver, url, rounds, what):
    blank_times, opened_times, link_times = [], [], []
    for _ in range(rounds):
        blank_times.append(measure(driver, url + "blank.html"))
        opened_times.append(measure(driver, url, "Resistance: 1.0 k ohm, 5%"))
        link_times.append(measure(driver, url + "#4/yellow-violet-red-gold", "Resistance: 4.7 k ohm, 5%"))
    print(f"{what}:")
    blank = line("blank page, its text on screen:", blank_times)
    line("the page, its first reading on screen:", opened_times, blank)
    line("from a link, its reading on screen:", link_times, blank)


def main():
    page = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    folder = tempfile.mkdtemp(prefix="web-bench-")
    served = os.path.join(folder, "page")
    shutil.copytree(page, served)
    with open(os.path.join(served, "blank.html"), "w", encoding="utf-8") as file:
        file.write(BLANK)
    server = browser.Server(served)
    driver = browser.start_browser(1280, 900)
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        measure(driver, server.url)  # the browser warmed up, not measured
        print(f"{rounds} rounds each, chromium headless, from {server.url}")
        compare(driver, server.url, rounds, "first visits")
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
        measure(driver, server.url)  # the service worker installed
        driver.execute_script("return navigator.serviceWorker.ready.then(() => true)")
        compare(driver, server.url, rounds, "visits again")
    finally:
        browser.quit_browser(driver)
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
