#!/usr/bin/python3
"""The web page's first reading on screen against a blank page from the
same local server, in chromium headless: first visits (no HTTP cache, no
service worker), then visits again (the page from its service worker's
cache).

    web_bench.py PAGE_FOLDER [ROUNDS]

Both are timed by the browser's Element Timing: when the text of the
reading (the page) or of the blank page's one line is first painted,
from the start of the navigation. Prints the medians and their ratio.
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
# the browser has one; it waits with a deadline.
PAINTED = """
const done = arguments[arguments.length - 1];
const deadline = setTimeout(() => done(null), 10000);
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    if (entry.identifier === 'reading') { clearTimeout(deadline); done(entry.renderTime || entry.loadTime); }
  }
}).observe({type: 'element', buffered: true});
"""


def measure(driver, url):
    driver.get("about:blank")
    driver.get(url)
    time = driver.execute_async_script(PAINTED)
    if time is None:
        raise RuntimeError(f"nothing painted at {url}")
    return time


def compare(driver, url, rounds, what):
    page_times, blank_times = [], []
    for _ in range(rounds):
        blank_times.append(measure(driver, url + "blank.html"))
        page_times.append(measure(driver, url + "#4/yellow-violet-red-gold"))
    blank = statistics.median(blank_times)
    first = statistics.median(page_times)
    print(f"{what}:")
    print(f"  blank page, its text on screen:        median {blank:6.1f} ms "
          f"(min {min(blank_times):.1f}, max {max(blank_times):.1f})")
    print(f"  the page, its first reading on screen: median {first:6.1f} ms "
          f"(min {min(page_times):.1f}, max {max(page_times):.1f})")
    print(f"  ratio: {first / blank:.2f}")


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
