#!/usr/bin/python3
"""The browser build played by touch in a phone-sized headless chromium, with no network.

The page loads; the first visit's character maker is confirmed by a tap; the title at rest
matches the headless game's title screenshot (scaled to the same size, within the browser's
colour differences); a tap starts a new game, and its opening is played as a phone player plays
it: a finger drags the joystick and walks the hero to the Brave, and a second finger presses
the check button while the first still holds the stick; his lines are tapped on once each is
typed; at the water the Fish button, the stick steering the marker onto the shadow, and the
cast. The page goes to the background (the game saves and the save is copied to
IndexedDB); after a reload the save holds what was written. A failed copy is shown on the page;
without WebAssembly or WebGL the page says which is missing; pagehide saves; with the server
gone, the page starts again from its service worker's copies. The test waits on the game's
state through its queries, never on a guessed time.

Pictures go to docs/screenshots/web-*.png. Exit status 0 when everything held, 1 otherwise.
Usage: browser_test.py --page DIR --gillbound EXE [--shots DIR]
"""
import argparse
import io
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops, ImageStat
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../tools/web'))
from serve import make_server  # noqa: E402  (the server ./play --web uses)

# The phone: a portrait 9:16 screen, so the game fills it without bars.
PHONE = {'width': 360, 'height': 640, 'pixelRatio': 2}
REFERENCE = (1080, 1920)  # the canvas reference of the game, origin at the bottom left


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


def serve(folder):
    server = make_server(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                     '--user-data-dir=' + profile, '--no-first-run', '--disable-background-networking',
                     # Nothing leaves the machine: every name but the local server fails to resolve.
                     '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']:
        options.add_argument(argument)
    options.add_experimental_option('mobileEmulation', {'deviceMetrics': PHONE})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


class Page:
    """The game's page in the browser, asked through the page's automation exports."""

    def __init__(self, driver):
        self.driver = driver
        self.console = []

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def ask(self, function, *args):
        types = json.dumps(['string'] * len(args))
        return self.js('return Module.ccall(arguments[0], "string", %s, arguments[1]);' % types, function, list(args))

    def query(self, name):
        return self.ask('gillbound_query', name)

    def wait_for(self, what, probe, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = probe()
            if value:
                self.collect_console()  # the browser keeps only its latest lines
                return value
            time.sleep(0.05)
        raise Failed('timed out after %.0f s waiting for %s' % (timeout, what))

    def wait_for_first_frame(self, timeout=60):
        state = self.wait_for('the first frame', lambda: (lambda s: s if s and (s['firstFrameMs'] or s['failure'])
                                                           else None)(self.js('return window.gillboundPage;')),
                              timeout)
        check(not state['failure'], 'the page reports: ' + state['failure'])
        return state['firstFrameMs']

    def collect_console(self):
        self.console += [(entry['timestamp'], entry['message']) for entry in self.driver.get_log('browser')]

    # Touch, through the browser's own touch input (CDP), in CSS pixels of the page.
    def css_point(self, canvas_point):
        x, y = canvas_point
        return x * PHONE['width'] / REFERENCE[0], (REFERENCE[1] - y) * PHONE['height'] / REFERENCE[1]

    def touch(self, kind, fingers):
        points = [{'x': x, 'y': y, 'id': finger, 'radiusX': 4, 'radiusY': 4, 'force': 1}
                  for finger, (x, y) in fingers.items()]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def tap(self, canvas_point):
        point = self.css_point(canvas_point)
        self.touch('touchStart', {0: point})
        time.sleep(0.08)
        self.touch('touchEnd', {})
        time.sleep(0.08)

    def press_point(self, handler, timeout=10):
        text = self.wait_for('a pressable button bound to ' + handler,
                             lambda: self.ask('gillbound_press_point', handler), timeout)
        x, y = map(float, text.split())
        return x, y

    def press(self, handler, timeout=10):
        self.tap(self.press_point(handler, timeout))

    def screenshot(self):
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')
        return shot

    def wait_until_still(self, what, timeout=15):
        """A picture once two in a row, half a second apart, are the same but for drifting clouds."""
        previous = self.screenshot()
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            time.sleep(0.5)
            current = self.screenshot()
            if changed_share(previous, current) < 0.02:
                return current
            previous = current
        raise Failed(what + ' never stood still')

    def storage(self):
        return self.js('return Module.gillboundStorage;')


def changed_share(a, b, threshold=48):
    """The share of pixels whose colour differs by more than `threshold` in some channel."""
    difference = ImageChops.difference(a, b).convert('L').point(lambda v: 255 if v > threshold else 0)
    return ImageStat.Stat(difference).mean[0] / 255


def compare_with_reference(shot, reference_file, what):
    reference = Image.open(reference_file).convert('RGB').resize(shot.size, Image.NEAREST)
    share = changed_share(shot, reference)
    mean = sum(ImageStat.Stat(ImageChops.difference(shot, reference)).mean) / 3
    print('%s: %.2f%% of pixels differ, mean difference %.2f' % (what, 100 * share, mean))
    # The browser blends and rounds colours its own way; moving clouds and the sea's sparkle
    # differ too. A wrong scene, a missing layer or a shifted layout is far past this.
    check(share < 0.03 and mean < 6, what + ' differs from the headless picture ' + reference_file)


def headless_references(gillbound, folder):
    """The headless game's pictures of the first start: the maker, and the title at rest after it."""
    script = os.path.join(folder, 'reference.txt')
    with open(script, 'w') as out:
        out.write('wait 3\nscreenshot %s/maker.png\npress CharMakeWindow.BTN_Complete 5\nwait 3\n'
                  'screenshot %s/title.png\n' % (folder, folder))
    subprocess.run([gillbound, '--headless', '--script', script, '--seed', '1', '--lang', 'en',
                    '--data-dir', os.path.join(folder, 'data')], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(folder, 'maker.png'), os.path.join(folder, 'title.png')


def save_values(page):
    return json.loads(page.ask('gillbound_dump'))['save']


def play(page, url, references, shots):
    maker_reference, title_reference = references
    page.driver.get(url)
    first_frame = page.wait_for_first_frame()
    print('first frame shown %.0f ms after the page was opened' % first_frame)

    # The first visit opens the character maker over the title; a tap confirms it.
    complete = page.press_point('CharMakeWindow.BTN_Complete', timeout=15)
    maker = page.wait_until_still('the character maker')
    maker.save(os.path.join(shots, 'web-character-maker.png'))
    compare_with_reference(maker, maker_reference, 'the character maker')
    page.tap(complete)
    start = page.press_point('AdmobManager.BTN_ShowInterstitial', timeout=10)
    time.sleep(1.0)
    title = page.wait_until_still('the title')
    title.save(os.path.join(shots, 'web-title.png'))
    compare_with_reference(title, title_reference, 'the title')

    # A tap on the start button starts a new game: chapter 1 opens with the Brave calling.
    started = time.monotonic()
    page.tap(start)
    page.wait_for('the game scene', lambda: page.query('scene') == 'Game', 20)
    page.wait_for('the Brave calling', lambda: typed_line(page), 40)
    page.screenshot().save(os.path.join(shots, 'web-opening.png'))
    page.wait_for('the Brave waiting for the hero', lambda: story_at(page, 'CP1_1', BRAVE_WAITS), 20)
    walk_to_the_brave_and_talk(page, shots)
    page.wait_for('the Brave to speak', lambda: page.query('story.part') == 'CP1_2', 10)
    page.screenshot().save(os.path.join(shots, 'web-brave.png'))
    tap_lines_until(page, lambda: page.query('story.part') == 'CP1_3' and page.query('story.step') != '0', 60)

    # At the water the pointer shows the Fish button; its press takes out the rod.
    page.press('GameUiController.BTN_MV_FishMode', timeout=15)
    page.wait_for('the fishing stance', lambda: page.query('player.mode') == 'FISH', 5)
    page.screenshot().save(os.path.join(shots, 'web-lesson.png'))

    # The stick now steers the float's marker onto the shadow in the water; then the cast
    # button the pointer shows. (The bite comes seconds later; the test spares itself the wait.)
    aim_at_the_shadow(page)
    aimed = page.query('story.step')
    page.press(CAST, timeout=5)
    page.wait_for('the lesson to take the cast', lambda: page.query('story.step') != aimed, 5)
    page.screenshot().save(os.path.join(shots, 'web-cast.png'))
    print('the opening, from the start tap to the first cast, took %.1f s' % (time.monotonic() - started))


STORY_LINE_TAP = 'StoryManager.BTN_StorySeq'
BRAVE_SENSOR = 'm_CP1_1_storyStartSenser'
BRAVE_WAITS = 5  # the step of the first morning where the Brave waits for the hero to come
LESSON_SHADOW = 'm_CP1_3_TutorialMonsterShadow'
CAST = 'GameUiController.BTN_FS_Fishing'


def typed_line(page):
    """The line of the open speech bubble once it is typed to its end, else ''."""
    line = page.query('story.line')
    return line if line and page.query('text.MessageText') == line else ''


def story_at(page, part, step):
    return page.query('story.part') == part and page.query('story.step') == str(step)


def story_place(page):
    return page.query('story.part'), page.query('story.step'), page.query('story.line')


def tap_lines_until(page, done, timeout):
    """Taps the story-advance button on each line once it is typed to its end, as a reader does."""
    end = time.monotonic() + timeout
    while not done():
        check(time.monotonic() < end, 'the story stood still at %s' % (story_place(page),))
        point = typed_line(page) and page.ask('gillbound_press_point', STORY_LINE_TAP)
        if not point:
            time.sleep(0.05)
            continue
        place = story_place(page)
        page.tap(tuple(map(float, point.split())))
        page.wait_for('the tapped line to move on', lambda: story_place(page) != place, 10)


def position(page, what):
    """The world position of 'player' (the hero) or 'pos.NAME' (the object named NAME)."""
    return float(page.query(what + '.x')), float(page.query(what + '.y'))


def stick_reach(page):
    """The page point where a finger grabs the stick, and how far from it a push is full."""
    grab = page.wait_for('the on-screen stick', lambda: page.ask('gillbound_stick_point'), 10)
    stick_x, stick_y, radius = map(float, grab.split())
    return page.css_point((stick_x, stick_y)), 0.8 * radius * PHONE['width'] / REFERENCE[0]


def pushed(origin, reach, toward, share=1.0):
    """The page point of a push of the stick towards a world direction (the page's y grows down)."""
    length = max((toward[0] ** 2 + toward[1] ** 2) ** 0.5, 1e-6)
    scale = reach * min(share, 1.0) / length
    return origin[0] + toward[0] * scale, origin[1] - toward[1] * scale


def aim_at_the_shadow(page, timeout=15):
    """Steers the marker with one finger until the lesson offers the cast."""
    origin, reach = stick_reach(page)
    page.touch('touchStart', {1: origin})
    end = time.monotonic() + timeout
    finger = origin
    while not page.ask('gillbound_press_point', CAST):
        check(time.monotonic() < end, 'the marker never reached the shadow')
        marker, shadow = position(page, 'pos.FishMaker'), position(page, 'pos.' + LESSON_SHADOW)
        toward = shadow[0] - marker[0], shadow[1] - marker[1]
        # Slower as it nears, so it stops on the shadow rather than beyond it.
        finger = pushed(origin, reach, toward, (toward[0] ** 2 + toward[1] ** 2) ** 0.5)
        page.touch('touchMove', {1: finger})
        time.sleep(0.05)
    page.touch('touchEnd', {1: finger})


def walk_to_the_brave_and_talk(page, shots):
    """One finger drags the stick towards the Brave and holds it; the hero walks into the place
    where the Brave's talk waits, and there a second finger presses the check button while the
    first still holds the stick."""
    origin, reach = stick_reach(page)
    check(page.query('player.mode') == 'MOVE', 'the hero does not start on foot')
    before = position(page, 'player')
    goal = position(page, 'pos.' + BRAVE_SENSOR)
    held = pushed(origin, reach, (goal[0] - before[0], goal[1] - before[1]))
    page.touch('touchStart', {1: origin})
    for step in range(1, 9):
        page.touch('touchMove', {1: (origin[0] + (held[0] - origin[0]) * step / 8,
                                     origin[1] + (held[1] - origin[1]) * step / 8)})
        time.sleep(0.03)
    # Stepping into that place ends the part (the stick stops); then the Brave offers his talk.
    page.wait_for('the Brave offering a talk', lambda: page.query('story.part') == 'NONE' and
                  page.query('check.mode') == 'YUSYA', 15)
    after = position(page, 'player')
    walked = ((after[0] - before[0]) ** 2 + (after[1] - before[1]) ** 2) ** 0.5
    print('the hero walked %.2f from %s to %s' % (walked, before, after))
    check(walked > 0.5, 'a drag on the stick did not move the hero')
    page.screenshot().save(os.path.join(shots, 'web-game.png'))
    talk = page.css_point(page.press_point('GameUiController.BTN_Check', timeout=5))
    page.touch('touchStart', {1: held, 2: talk})
    time.sleep(0.1)
    # A touchEnd names the fingers lifted.
    page.touch('touchEnd', {2: talk})
    page.wait_for('the check press while the stick is held', lambda: page.query('story.part') == 'CP1_2', 10)
    page.touch('touchEnd', {1: held})


def background_and_reload(page, url):
    """The tab goes to the background (another tab comes to the front), then is reloaded."""
    game_tab = page.driver.current_window_handle
    syncs_before = page.storage()['completed']
    page.driver.switch_to.new_window('tab')
    page.driver.switch_to.window(game_tab)
    page.wait_for('the save copied to IndexedDB',
                  lambda: (lambda s: s['completed'] > syncs_before and s['durable'] and not s['syncing'])(
                      page.storage()), 10)
    check(not page.storage()['problem'], 'the save copy failed: ' + page.storage()['problem'])
    saved = save_values(page)
    check(saved, 'the game saved nothing')
    page.driver.get(url)
    page.wait_for_first_frame()
    reloaded = save_values(page)
    lost = {key: value for key, value in saved.items() if reloaded.get(key) != value}
    check(not lost, 'after the reload the save lost or changed %s' % json.dumps(lost)[:400])
    print('after the reload the save holds all %d stored keys' % len(saved))


def leaving_saves(page):
    """A phone leaving the page sends pagehide: the game saves and the save is copied."""
    syncs_before = page.storage()['completed']
    page.js('window.dispatchEvent(new Event("pagehide"));')
    page.wait_for('the save copied on pagehide',
                  lambda: (lambda s: s['completed'] > syncs_before and s['durable'] and not s['syncing'])(
                      page.storage()), 10)
    print('pagehide saved and copied the save')


def starts_offline(page, url, server):
    """Once played, the page starts again with the server gone, from its service worker's copies."""
    page.driver.get(url)
    page.wait_for_first_frame()
    page.wait_for('the service worker to take the page',
                  lambda: page.js('return !!navigator.serviceWorker.controller;'), 20)
    server.shutdown()
    server.server_close()
    page.driver.get(url)
    page.wait_for_first_frame()
    page.wait_for('the game to run offline', lambda: page.query('scene') in ('Title', 'Game'), 20)
    print('with the server gone the page starts from its kept copies')


def failed_copy_is_shown(page):
    """A copy to IndexedDB that fails is said on the page, and the save is not called durable."""
    page.js('Module.FS.syncfs = function (populate, done) { done(new Error("quota exceeded")); };')
    game_tab = page.driver.current_window_handle
    page.driver.switch_to.new_window('tab')
    page.driver.switch_to.window(game_tab)
    notice = page.wait_for('the notice of the failed copy', lambda: page.js(
        'var n = document.getElementById("notice"); return n.hidden ? "" : n.textContent;'), 10)
    check('quota exceeded' in notice, 'the notice does not say what failed: ' + notice)
    check(not page.storage()['durable'], 'a failed copy is counted as durable')
    print('a failed copy shows: ' + notice)


def missing_feature_is_explained(page, url):
    """Without WebAssembly or WebGL the page says so instead of starting."""
    cases = [('delete window.WebAssembly;', 'WebAssembly'),
             ('HTMLCanvasElement.prototype.getContext = function () { return null; };', 'WebGL')]
    for script, named in cases:
        added = page.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': script})
        try:
            page.driver.get(url)
            failure = page.wait_for('the page to give up', lambda: page.js('return window.gillboundPage.failure;'), 10)
            shown = page.js('return document.getElementById("status").textContent;')
            check(named in failure and shown == failure, 'without %s the page says: %r' % (named, shown))
        finally:
            page.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': added['identifier']})
    print('without WebAssembly or WebGL the page says which is missing')


def sounds_were_all_there(page):
    """The sound bank, made in slices after the first frames, had every sound the game asked for."""
    page.collect_console()
    missing = [line for _, line in page.console if 'no sound named' in line or 'audio/' in line]
    check(not missing, 'sounds went missing: ' + '; '.join(missing[:5]))


def report_frame_rates(console):
    """The game's --stats lines (one per 50 frames shown), and the rate they came at."""
    stats = [(stamp, line[line.index('stats:'):].rstrip('"')) for stamp, line in console if 'stats:' in line]
    for _, line in stats:
        print('browser ' + line)
    if len(stats) > 1:
        seconds = (stats[-1][0] - stats[0][0]) / 1000.0
        print('browser: %d frames shown in %.1f s, %.1f a second (the test\'s own screenshots and reload '
              'included)' % (50 * (len(stats) - 1), seconds, 50 * (len(stats) - 1) / max(seconds, 0.001)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', required=True, help='the folder of the built page')
    parser.add_argument('--gillbound', required=True, help='the desktop executable, for the headless pictures')
    parser.add_argument('--shots', default=os.path.join(os.path.dirname(__file__), '../../docs/screenshots'))
    options = parser.parse_args()
    server = serve(options.page)
    url = 'http://127.0.0.1:%d/index.html?stats' % server.server_port
    with tempfile.TemporaryDirectory() as work:
        references = headless_references(options.gillbound, work)
        driver = open_browser(os.path.join(work, 'profile'))
        page = Page(driver)
        try:
            play(page, url, references, options.shots)
            background_and_reload(page, url)
            leaving_saves(page)
            failed_copy_is_shown(page)
            missing_feature_is_explained(page, url)
            sounds_were_all_there(page)
            starts_offline(page, url, server)
        except Failed as failure:
            page.collect_console()
            print('browser test FAILED: %s' % failure, file=sys.stderr)
            for _, line in page.console[-20:]:
                print('  console: ' + line, file=sys.stderr)
            picture = os.path.join(tempfile.gettempdir(), 'gillbound-web-failure.png')
            driver.save_screenshot(picture)
            print('  the page at the failure: ' + picture, file=sys.stderr)
            return 1
        finally:
            page.collect_console()
            report_frame_rates(page.console)
            driver.quit()
            server.shutdown()
            server.server_close()
    print('browser test passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
