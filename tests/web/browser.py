"""What the web page's tests and its benchmark share: the page's local
server, and the three browser engines from Debian (chromium, firefox-esr,
WebKitGTK), every wait with a deadline."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVER = os.path.join(ROOT, "tools", "lib", "web_server.py")
WAIT = 15  # seconds, the deadline of every wait


class Server:
    """The page's folder served on 127.0.0.1 by tools/lib/web_server.py."""

    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, SERVER, folder], stdout=subprocess.PIPE,
                                        text=True)
        self.url = self.process.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            self.stop()
            raise RuntimeError("the page's server did not start")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=WAIT)


# axe-core and puppeteer-core, installed by tools/test from the lockfile.
NODE_MODULES = os.environ.get("WEB_TEST_NODE_MODULES", "")


def start_browser(width=1280, height=900, dark=False, engine="chromium"):
    """A browser of `engine`, headless or in a virtual display of its own,
    in a profile of its own and at that size; its console errors and the
    addresses it asks for are kept for the checks (errors() and requests(),
    each None where the engine cannot tell)."""
    return {"chromium": start_chromium, "firefox": FirefoxDriver,
            "webkit": start_webkit}[engine](width, height, dark)


def start_chromium(width, height, dark):
    """Debian's chromium, headless, under chromium-driver."""
    profile = tempfile.mkdtemp(prefix="web-test-profile-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--hide-scrollbars",
                     f"--window-size={width},{height}", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium refuses to run as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(WAIT * 2)
    driver.set_script_timeout(WAIT * 2)
    driver.engine = "chromium"
    driver.cleanups = [lambda: shutil.rmtree(profile, ignore_errors=True)]
    if dark:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})

    def errors():
        return [entry["message"] for entry in driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def requests():
        # What web documents asked for; not the browser's own pages.
        urls = []
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            params = message["params"]
            if (message["method"] == "Network.requestWillBeSent"
                    and params.get("documentURL", "").startswith("http")):
                urls.append(params["request"]["url"])
        return urls

    driver.errors, driver.requests = errors, requests
    return driver


class VirtualDisplay:
    """Xvfb at a size of its own with openbox, which gives a full-screen
    window exactly the screen's size: the page's viewport."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten",
             "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()  # written once it accepts connections
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        self.manager = subprocess.Popen(["openbox"], env={**os.environ, "DISPLAY": self.name},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        for process in (getattr(self, "manager", None), self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=WAIT)


def start_webkit(width, height, dark):
    """WebKitGTK's MiniBrowser under WebKitWebDriver, full screen in a
    virtual display of that size. WebDriver's classic protocol has no
    console log for it (errors() is None); the addresses asked for are
    the documents' Resource Timing entries."""
    display = VirtualDisplay(width, height)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    for argument in ("--automation", "--full-screen", *(["--dark-mode"] if dark else [])):
        options.add_argument(argument)
    previous = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = display.name  # the driver starts the browser with it
    try:
        driver = webdriver.WebKitGTK(options=options)
    except Exception:
        display.stop()
        raise
    finally:
        if previous is None:
            del os.environ["DISPLAY"]
        else:
            os.environ["DISPLAY"] = previous
    driver.set_page_load_timeout(WAIT * 2)
    driver.set_script_timeout(WAIT * 2)
    driver.engine = "webkit"
    driver.cleanups = [display.stop]
    WebDriverWait(driver, WAIT).until(
        lambda d: d.execute_script("return innerWidth") == width,
        message="the window did not fill the screen")
    driver.errors = lambda: None
    driver.requests = lambda: driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    return driver


class FirefoxDriver:
    """Debian's firefox-esr, headless, under puppeteer-core over WebDriver
    BiDi (firefox_bridge.cjs), with the few WebDriver calls the tests make.
    Its page never has the system's focus (document.hasFocus() is false,
    headless or in a display), so it shows no focus ring."""

    engine = "firefox"

    def __init__(self, width, height, dark):
        self.cleanups = []
        self.bridge = subprocess.Popen(
            ["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox_bridge.cjs"),
             NODE_MODULES, str(width), str(height), "1" if dark else "0"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.switch_to = self
        self._answer()  # ready

    def _answer(self):
        reader = threading.Thread(target=lambda: setattr(self, "_line", self.bridge.stdout.readline()))
        self._line = ""
        reader.start()
        reader.join(WAIT * 2)
        if reader.is_alive() or not self._line:
            self.bridge.kill()
            raise RuntimeError("firefox did not answer")
        reply = json.loads(self._line)
        if "error" in reply:
            raise RuntimeError(reply["error"])
        return reply["value"]

    def call(self, op, **arguments):
        self.bridge.stdin.write(json.dumps({"op": op, **arguments}) + "\n")
        self.bridge.stdin.flush()
        return self._answer()

    def get(self, url):
        self.call("get", url=url)

    def execute_script(self, script):
        return self.call("script", script=script)

    def execute_async_script(self, script):
        return self.call("asyncScript", script=script)

    def find_element(self, by, selector):
        found = self.find_elements(by, selector)
        if not found:
            raise RuntimeError(f"no element {selector}")
        return found[0]

    def find_elements(self, by, selector, within=None):
        css = f"#{selector}" if by == By.ID else selector
        return [FirefoxElement(self, id) for id in self.call("find", css=css, within=within)]

    @property
    def active_element(self):
        return FirefoxElement(self, self.call("active"))

    @property
    def current_url(self):
        return self.call("url")

    def back(self):
        self.call("back")

    def forward(self):
        self.call("forward")

    def refresh(self):
        self.call("refresh")

    def set_window_size(self, width, height):
        self.call("size", width=width, height=height)

    def save_screenshot(self, file):
        self.call("screenshot", file=file)

    def errors(self):
        return self.call("errors")

    def requests(self):
        return self.call("requests")

    def quit(self):
        try:
            self.bridge.stdin.write(json.dumps({"op": "quit"}) + "\n")
            self.bridge.stdin.close()
            self.bridge.wait(timeout=WAIT)
        except (OSError, subprocess.TimeoutExpired):
            self.bridge.kill()
            self.bridge.wait(timeout=WAIT)


class FirefoxElement:
    def __init__(self, driver, id):
        self.driver, self.id = driver, id

    def find_element(self, by, selector):
        if (by, selector) == (By.XPATH, ".."):
            return FirefoxElement(self.driver, self.driver.call("parent", id=self.id))
        return self.driver.find_elements(by, selector, within=self.id)[0]

    @property
    def text(self):
        return self.driver.call("text", id=self.id)

    def get_attribute(self, name):
        return self.driver.call("property", id=self.id, name=name)

    def is_selected(self):
        return self.driver.call("selected", id=self.id)

    def click(self):
        self.driver.call("click", id=self.id)

    def clear(self):
        self.driver.call("clear", id=self.id)

    def send_keys(self, *keys):
        self.driver.call("keys", id=self.id, keys="".join(keys))


def quit_browser(driver):
    try:
        driver.quit()
    finally:
        for cleanup in driver.cleanups:
            cleanup()


def wait_until(driver, condition, what):
    return WebDriverWait(driver, WAIT).until(lambda d: condition(d), message=what)


def wait_ready(driver):
    """Until the page has read its first code."""
    wait_until(driver, lambda d: d.execute_script(
        "return document.documentElement.dataset.ready === '1'"), "the page did not get ready")




def shown_lines(driver):
    """The page's lines, as a reader sees them: the ones not empty."""
    return [p.text for p in driver.find_elements(By.CSS_SELECTOR, "#lines p") if p.text]
