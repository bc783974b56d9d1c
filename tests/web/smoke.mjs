// The web version's smoke test: Debian's chromium, headless, driven through puppeteer-core against our
// own server on 127.0.0.1. The page must draw the main screen, start a run on `click StageStartBtn`,
// keep an upgrade bought in the page across a browser restart with the same profile, and move the
// rally point on a touch drag. It also prints the figures worth watching: the download size, the
// time to the first frame and the frames per second during a busy battle.
//
//   node tests/web/smoke.mjs build/web [--shots DIR]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const pageDir = path.resolve(process.argv[2] || 'build/web');
const shotsAt = process.argv.indexOf('--shots');
const shots = shotsAt > 0 ? path.resolve(process.argv[shotsAt + 1]) : null;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// A phone in portrait: the canvas fills its screen, the game letterboxes 540 x 960 inside.
const phone = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

let passed = 0;
let failed = 0;
function check(what, ok, detail = '') {
    if (ok) {
        passed++;
        console.log(`ok   ${what}`);
    } else {
        failed++;
        console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
    }
}

function withTimeout(promise, ms, what) {
    let timer;
    return Promise.race([
        promise.finally(() => clearTimeout(timer)),
        new Promise((_, reject) => {
            timer = setTimeout(() => reject(new Error(`${what}: no answer within ${ms / 1000} s`)), ms);
        }),
    ]);
}

// python3's http.server on a free port of 127.0.0.1; resolves to its address once it listens.
function startServer() {
    const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', pageDir],
        { stdio: ['ignore', 'pipe', 'pipe'] });
    const address = new Promise((resolve, reject) => {
        server.stdout.on('data', (chunk) => {
            const found = /port (\d+)/.exec(chunk.toString());
            if (found) resolve(`http://127.0.0.1:${found[1]}/`);
        });
        server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    });
    server.stderr.resume();
    return { server, address: withTimeout(address, 10000, 'starting the server') };
}

async function launch(profile) {
    return puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
            '--no-first-run', '--no-default-browser-check'],
        protocolTimeout: 60000,
    });
}

// Opens the game and waits for its first frame; returns the page and the milliseconds it took.
async function openGame(browser, address, log) {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push(`page error: ${e.message}`));
    await page.goto(address, { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction('window.Module && Module.fablemoorFrames > 0', { timeout: 60000, polling: 100 });
    const firstFrame = await page.evaluate('Module.fablemoorFirstFrameAt');
    return { page, firstFrame };
}

const run = (page, line) => page.evaluate((l) => Module.fablemoorRun(l), line);
const shows = (page, name) => run(page, `dump ${name}`).then(() => true, () => false);

// A first start opens the tutorial and the daily reward over the main screen; a player turns the pages
// and closes the reward, and so does the test.
async function closeFirstStart(page) {
    for (let turn = 0; turn < 16 && (await shows(page, 'TutorialPanel')); turn++) {
        await run(page, 'click TutorialNextBtn');
        await run(page, 'frames 5');
    }
    if (await shows(page, 'DailyRewardPaenl')) await run(page, 'click DailyCloseBtn');
    await run(page, 'frames 5');
}
const stateValue = (state, key) => (new RegExp(`^${key}: (.*)$`, 'm').exec(state) || [])[1];

// The canvas point (origin at the centre, y up, 540 x 960) in page pixels, through the letterbox.
function toPage(x, y) {
    const scale = Math.min(phone.width / 540, phone.height / 960);
    return { x: phone.width / 2 + x * scale, y: phone.height / 2 - y * scale };
}

// How many different colours the page shows, read from a screenshot (the browser's own picture: a
// WebGL canvas between two drawings reads back empty). A blank or failed page has one or two.
async function screenColours(page) {
    const png = await page.screenshot({ encoding: 'base64' });
    return page.evaluate((data) => new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => {
            const copy = document.createElement('canvas');
            copy.width = 108;
            copy.height = 192;
            const context = copy.getContext('2d');
            context.drawImage(image, 0, 0, copy.width, copy.height);
            const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
            const seen = new Set();
            for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            resolve(seen.size);
        };
        image.onerror = () => reject(new Error('the screenshot does not load'));
        image.src = `data:image/png;base64,${data}`;
    }), png);
}

async function shoot(page, name) {
    if (shots) await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

function downloadSize() {
    let raw = 0;
    let gzipped = 0;
    for (const name of fs.readdirSync(pageDir)) {
        const bytes = fs.readFileSync(path.join(pageDir, name));
        raw += bytes.length;
        gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    return { raw, gzipped };
}

async function main() {
    if (!fs.existsSync(chromium)) throw new Error(`no chromium at ${chromium}`);
    if (shots) fs.mkdirSync(shots, { recursive: true });
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fablemoor-web-'));
    const { server, address: addressPromise } = startServer();
    const log = [];
    let browser;
    try {
        const address = await addressPromise;
        const size = downloadSize();
        check('the download is at most 5 MB gzipped', size.gzipped <= 5 * 1024 * 1024, `${size.gzipped} bytes`);

        browser = await launch(profile);
        let { page, firstFrame } = await openGame(browser, address, log);
        check('the page draws its first frame', firstFrame > 0);
        await page.evaluate('new Promise((r) => setTimeout(r, 500))');
        const colours = await screenColours(page);
        check('the main screen is drawn', colours > 200, `${colours} colours on the screen`);
        await shoot(page, 'main');
        await closeFirstStart(page);
        const tree = await run(page, 'dump');
        check('the main screen shows its buttons', tree.includes('StageStartBtn') && tree.includes('UpgradeBtn'));

        // Korean: the letters cut out of the fonts for the page must include every Hangul text. The
        // language button sits in the settings.
        const switchLanguage = async () => {
            await run(page, 'click SettingBtn');
            await run(page, 'frames 30');
            await run(page, 'click LanguageBtn');
            await run(page, 'frames 30');
            if (await shows(page, 'SettingPanel')) await run(page, 'click Canvas/SettingPanel/SettingWindow/CloseBtn');
            await closeFirstStart(page);
        };
        await switchLanguage();
        await page.evaluate('new Promise((r) => setTimeout(r, 300))');
        const korean = await run(page, 'dump StageStartBtn');
        check('the language button switches the texts to Korean', /[\uac00-\ud7a3]/.test(korean), korean);
        await shoot(page, 'main-ko');
        await switchLanguage();

        let state = await run(page, 'state');
        const level = Number(stateValue(state, 'mart.level'));
        check('a fresh profile starts at base level 1', level === 1, `mart.level: ${level}`);
        // The base upgrade is bought in the menu's upgrade panel, opened by a tap on its tab.
        const tab = toPage(-192, -408);
        await page.touchscreen.tap(tab.x, tab.y);
        await page.evaluate('new Promise((r) => setTimeout(r, 500))');
        const panel = await run(page, 'dump UpgradePanel').catch((e) => e.message);
        check('a tap on the Upgrade tab opens its panel', panel.startsWith('UpgradePanel @'), panel.split('\n')[0]);
        await run(page, 'click UpgradeTowerBtn');
        await run(page, 'frames 2');
        state = await run(page, 'state');
        check('the upgrade bought in the page raises the base level', Number(stateValue(state, 'mart.level')) === 2,
            stateValue(state, 'mart.level'));
        await withTimeout(page.evaluate('Module.fablemoorSaved()'), 20000, 'saving to the browser storage');

        let threw = '';
        try {
            await run(page, 'click NoSuchButton');
        } catch (e) {
            threw = e.message;
        }
        check('a bad script line throws with the reason', threw.includes('no active object "NoSuchButton"'), threw);

        await browser.close();
        browser = await launch(profile);
        ({ page, firstFrame } = await openGame(browser, address, log));
        await closeFirstStart(page);
        state = await run(page, 'state');
        check('the upgrade survives closing and reopening the browser', Number(stateValue(state, 'mart.level')) === 2,
            `mart.level: ${stateValue(state, 'mart.level')}`);

        await run(page, 'click StageStartBtn');
        await run(page, 'frames 60');
        state = await run(page, 'state');
        check('click StageStartBtn starts a run', stateValue(state, 'stageStart') === 'true',
            `stageStart: ${stateValue(state, 'stageStart')}`);

        const rallyX = async () => Number(/SoldiersCenter @ (-?[\d.]+)/.exec(await run(page, 'dump SoldiersCenter'))[1]);
        const before = await rallyX();
        const from = toPage(0, -300);
        const to = toPage(90, -300);
        await page.touchscreen.touchStart(from.x, from.y);
        for (let step = 1; step <= 10; step++) {
            await page.touchscreen.touchMove(from.x + ((to.x - from.x) * step) / 10, from.y);
            await page.evaluate('new Promise((r) => requestAnimationFrame(r))');
        }
        await page.evaluate('new Promise((r) => setTimeout(r, 1000))');
        const during = await rallyX();
        await page.touchscreen.touchEnd();
        await shoot(page, 'battle');
        check('a touch drag to the right moves the rally point right', during > before + 0.2, `x ${before} -> ${during}`);

        // The busiest battle a fresh record plays: the squad full, marching to and fro (walking
        // animations, the camera following) while the frames drawn in five seconds are counted.
        const population = Number(stateValue(state, 'mart.population'));
        for (let i = 0; i < population; i++) await run(page, 'click HireBtn').then(() => run(page, 'frames 10'));
        const fps = await page.evaluate(() => new Promise((resolve) => {
            let right = true;
            const steer = setInterval(() => Module.fablemoorRun((right = !right) ? 'stick 0.5 0' : 'stick -0.5 0'), 1000);
            const start = Module.fablemoorFrames;
            const t0 = performance.now();
            setTimeout(() => {
                clearInterval(steer);
                Module.fablemoorRun('release');
                resolve(((Module.fablemoorFrames - start) * 1000) / (performance.now() - t0));
            }, 5000);
        }));
        state = await run(page, 'state');
        await shoot(page, 'busy');
        // The game's own work per frame in the page, drawing aside: 600 frames run back to back.
        const ticks = await page.evaluate(() => {
            const t0 = performance.now();
            Module.fablemoorRun('frames 600');
            return 600000 / (performance.now() - t0);
        });
        console.log(`figures: download ${size.raw} bytes, ${size.gzipped} bytes gzipped; first frame after ` +
            `${Math.round(firstFrame)} ms; ${fps.toFixed(1)} frames per second with ` +
            `${stateValue(state, 'soldiers')} soldiers and ${stateValue(state, 'monsters')} monsters; ` +
            `the battle alone runs ${Math.round(ticks)} frames per second`);
    } catch (e) {
        check('the smoke test runs to its end', false, e.stack || String(e));
    } finally {
        if (browser) await browser.close().catch(() => {});
        server.kill();
        fs.rmSync(profile, { recursive: true, force: true });
    }
    const warnings = log.filter((line) => /warning|error/i.test(line));
    if (failed > 0 || warnings.length > 0) console.log(`the page's ${failed > 0 ? 'log' : 'warnings'}:\n  ${(failed > 0 ? log : warnings).join('\n  ')}`);
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed > 0 ? 1 : 0);
}

main();
