// The page in Debian's chromium, headless on its software WebGL: a new player's first run up
// to the game, a tap on the sky and the Sun's first grade bought where its row is, then a
// reload that must keep the grade; a second tab must wait; the page's export downloads the
// store, a bad file is refused, and importing the export brings its grade back; with the day's
// free rewards used up, a boost then plays the stand-in video service's video and pays. Any
// console error fails it.
// Usage: node page_test.mjs BUILD_WEB_DIR   (scripts/web --no-serve builds it)
// It prints the figures it met: the time to the first frame and the frame times.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { execFileSync } from 'node:child_process';

import { serve } from '../../web/serve.mjs';

const buildWeb = resolve(process.argv[2]);
const { chromium } = createRequire(join(buildWeb, 'npm', 'package.json'))('playwright-core');
const kWidth = 540;
const kHeight = 960;
const kSun = 'Canvas/BottomContainer/Face/ShopList/Content/Item_0';

// A test that hangs is a failure, not a stuck CI.
const deadline = setTimeout(() => fail('the test did not end within 240 s'), 240_000);
const cleanups = [];
async function cleanUp() {
  for (const step of cleanups.reverse()) await step().catch(() => {});
}
let shown = null;  // the page on screen, pictured when the test fails
async function fail(message) {
  console.error(`FAILED ${message}`);
  if (shown) {
    const picture = join(buildWeb, 'page-test-failure.png');
    if (await shown.screenshot({ path: picture }).then(() => true, () => false)) console.error(`the page as it stood: ${picture}`);
  }
  await cleanUp();
  process.exit(1);
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}

function chromiumArgs() {
  const args = ['--headless=new', '--disable-gpu', '--use-gl=angle', '--use-angle=swiftshader',
                '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=no-user-gesture-required'];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.geteuid() === 0) args.push('--no-sandbox');
  return args;
}

const game = {
  scene: (page) => page.evaluate(() => Module.ccall('orrery_scene', 'string', [], [])),
  text: (page, path) => page.evaluate((p) => Module.ccall('orrery_text', 'string', ['string'], [p]), path),
  point: async (page, path) => {
    const answer = await page.evaluate((p) => Module.ccall('orrery_point', 'string', ['string'], [p]), path);
    return answer ? answer.split(',').map(Number) : null;
  },
  frames: (page) => page.evaluate(() => Module.orreryFrames),
};

async function waitFor(what, check, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error(`waited ${seconds} s for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A click, then the frame that reads it: two clicks in one frame are one tap to the game.
async function tap(page, x, y) {
  const frames = await game.frames(page);
  await page.mouse.click(x, y);
  await waitFor('a frame after the tap', async () => (await game.frames(page)) >= frames + 2, 10);
}

// Where a UI object is once it has stopped moving (panels fly in), as a player waits to tap.
async function click(page, path) {
  let previous = null;
  const point = await waitFor(`${path} to hold still on the screen`, async () => {
    const now = await game.point(page, path);
    const still = now && previous && now[0] === previous[0] && now[1] === previous[1];
    previous = now;
    if (!still) await page.waitForTimeout(150);
    return still ? now : null;
  }, 20);
  await tap(page, point[0], point[1]);
}

// Many colours in the middle of the canvas: the scene is drawn, not a cleared screen.
async function coloursInTheMiddle(page) {
  const shot = await page.screenshot({ clip: { x: kWidth / 4, y: kHeight / 4, width: kWidth / 2, height: kHeight / 2 } });
  return page.evaluate(async (base64) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return colours.size;
  }, shot.toString('base64'));
}

// What frames of the scene as it stands cost over a few seconds, median and 90th percentile
// (ms): from the start of the game's frame until WebGL has drawn it (a one-pixel read waits
// for that), so the browser's pacing at 60 a second does not hide it.
async function frameCosts(page, seconds) {
  return page.evaluate((duration) => new Promise((resolve) => {
    const costs = [];
    let start = 0;
    const pixel = new Uint8Array(4);
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => {
      Module.ctx.readPixels(0, 0, 1, 1, Module.ctx.RGBA, Module.ctx.UNSIGNED_BYTE, pixel);
      costs.push(performance.now() - start);
    };
    setTimeout(() => {
      delete Module.preMainLoop;
      delete Module.postMainLoop;
      costs.sort((x, y) => x - y);
      resolve({ median: costs[Math.floor(costs.length / 2)], p90: costs[Math.floor(costs.length * 0.9)], frames: costs.length });
    }, duration * 1000);
  }), seconds);
}

async function playTheFirstRun(page) {
  await waitFor('the galaxy map', async () => (await game.scene(page)) === 'MyGalaxy', 30);
  await click(page, 'Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_1');
  await waitFor('the opening', async () => (await game.scene(page)) === 'MyLoading', 30);
  await waitFor('the atom count', () => game.point(page, 'Canvas/AtomGroup'), 30);
  await waitFor('the tap hint', () => game.point(page, 'Canvas/TapText'), 30);
  for (let taps = 0; (await game.scene(page)) === 'MyLoading'; ++taps) {
    expect(taps < 400, 'the cloud did not burst after 400 taps');
    if ((await game.text(page, 'Canvas/AtomGroup/AtomNumText')) === '100/100') await page.waitForTimeout(200);
    else await tap(page, kWidth / 2, kHeight / 2);
  }
  await waitFor('the game', async () => (await game.scene(page)) === 'MyGame', 30);
  await click(page, 'Canvas/CheckInView/Panel/Face/CheckBtn');
  await waitFor('the check-in to close', async () => !(await game.point(page, 'Canvas/CheckInView')), 10);
}

const sunGrade = async (page) => Number(await waitFor('the Sun\'s row', () => game.text(page, `${kSun}/ProgressBg/GradeText`), 20));

async function waitForTheGame(page) {
  await waitFor('the game', async () => (await page.evaluate(() => window.Module?.orreryFrames > 0)) &&
                (await game.scene(page)) === 'MyGame', 60);
}

// Export, a purchase, a refused import, then the export imported: the page starts again on it.
async function exportAndImport(page, grade) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
  const exported = readFileSync(await download.path(), 'utf8');
  expect(JSON.parse(exported).orrery_export === 1, `the export is not an export file: ${exported.slice(0, 80)}`);
  await click(page, kSun);
  await waitFor('the Sun\'s grade after the export', async () => (await sunGrade(page)) === grade + 1, 5);
  await page.evaluate(() => Module.orreryStoreCopied());

  const refused = new Promise((resolve) => page.once('dialog', (dialog) => dialog.accept().then(() => resolve(dialog.message()))));
  await page.setInputFiles('#import', { name: 'bad.json', mimeType: 'application/json', buffer: Buffer.from('{"orrery_export":1,"prefs":{"A":{"int":"x"}}}') });
  const message = await refused;
  expect(message.includes('not imported'), `a bad file was not refused: ${message}`);
  expect((await sunGrade(page)) === grade + 1, 'a refused import changed the game');

  // The day's free rewards used up, so that the next one asks for a video.
  const edited = JSON.parse(exported);
  edited.prefs.PREF_TODAY_FREE_REWARD_COUNT = { int: 0 };
  await Promise.all([page.waitForEvent('load'), page.setInputFiles('#import',
    { name: 'export.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(edited)) })]);
  await waitForTheGame(page);
  const imported = await sunGrade(page);
  expect(imported === grade, `after the import the Sun is at grade ${imported}, not the export's ${grade}`);
}

// A boost for a rewarded video: the stand-in service's countdown, then the boost.
async function boostByVideo(page) {
  await click(page, 'Canvas/MainView/LeftColumn/BoostBtn');
  await click(page, 'Canvas/BoostAdsView/Panel/Face/Btns/AdsBtn');
  await waitFor('the demo video', () => game.point(page, 'DemoVideoOverlay/CloseBtn'), 10);
  expect(!(await game.point(page, 'Canvas/MainView/LeftColumn/BoostBtn/TimeText')), 'the boost came before the video');
  await page.waitForTimeout(5500);
  await click(page, 'DemoVideoOverlay/CloseBtn');
  await waitFor('the boost', () => game.point(page, 'Canvas/MainView/LeftColumn/BoostBtn/TimeText'), 5);
}

async function main() {
  const server = await serve(join(buildWeb, 'page'), 0);
  cleanups.push(async () => server.close());
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'orrery-chromium-'));
  cleanups.push(async () => rmSync(profile, { recursive: true, force: true }));
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, args: chromiumArgs(), headless: true, viewport: { width: kWidth, height: kHeight },
  });
  cleanups.push(() => context.close());
  const errors = [];
  const watch = (page) => {
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(error.message));
  };
  const page = context.pages()[0] ?? (await context.newPage());
  watch(page);
  shown = page;

  const started = Date.now();
  await page.goto(url);
  await waitFor('the first frame', () => page.evaluate(() => window.Module?.orreryFrames > 0), 60);
  const firstFrame = Date.now() - started;
  await playTheFirstRun(page);
  const colours = await coloursInTheMiddle(page);
  expect(colours > 40, `the middle of the canvas has ${colours} colours: it looks blank`);

  const atoms = await game.text(page, 'Canvas/MainView/Balance/AtomText');
  await tap(page, kWidth / 2, kHeight / 2 - 20);  // the sky above the Sun
  await waitFor('the tap to pay', async () => (await game.text(page, 'Canvas/MainView/Balance/AtomText')) !== atoms, 5);
  const grade = Number(await game.text(page, `${kSun}/ProgressBg/GradeText`));
  await click(page, kSun);
  await waitFor('the Sun\'s next grade', async () => Number(await game.text(page, `${kSun}/ProgressBg/GradeText`)) === grade + 1, 5);
  const gameFrames = await frameCosts(page, 4);
  await page.screenshot({ path: join(buildWeb, 'page-test-game.png') });  // to look at
  await page.evaluate(() => Module.orreryStoreCopied());

  const second = await context.newPage();
  watch(second);
  await second.goto(url);
  await waitFor('the second tab to say it waits', () => second.evaluate(() => !document.getElementById('notice').hidden), 10);
  expect(await second.evaluate(() => window.Module?.orreryFrames ?? 0) === 0, 'the second tab started a game');
  await second.close();

  await page.reload();
  await waitForTheGame(page);
  const kept = await sunGrade(page);
  expect(kept === grade + 1, `after the reload the Sun is at grade ${kept}, not ${grade + 1}`);
  await exportAndImport(page, kept);
  await boostByVideo(page);
  expect(errors.length === 0, `the console has errors:\n  ${errors.join('\n  ')}`);

  console.log(`first frame ${firstFrame} ms after the page was asked for (cold cache)`);
  console.log(`game frames ${kWidth} x ${kHeight}, drawn: median ${gameFrames.median.toFixed(1)} ms, ` +
              `90th percentile ${gameFrames.p90.toFixed(1)} ms (${gameFrames.frames} frames)`);
}

main().then(async () => {
  clearTimeout(deadline);
  await cleanUp();
}, (error) => fail(error.message));
