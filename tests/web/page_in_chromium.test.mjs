// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the browser edition in headless Chromium: the site of
// build-web/site/ from a server on the loopback address, and the page in one
// file (build-web/rechtwinkliges-zuvazaz.html) opened from file://.
//
//     node --test tests/web/
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const root = path.resolve(process.env.RZ_WEB_ROOT ?? path.join(top, 'build-web'));
const shots = path.join(root, 'screenshots');
// The captions of the text table, as its maintainers keep them (UTF-8).
const table = fs.readFileSync(path.join(top, 'resources/texttable/lines.txt'), 'utf-8').split('\n');
const captionLine = (language, line) => table[language * 24 + line];

let server;
const browsers = [];

before(async () => {
  server = await serve(path.join(root, 'site'));
  fs.mkdirSync(shots, { recursive: true });
});

after(async () => {
  for (const browser of browsers)
    await browser.close();
  await server?.close();
});

// A browser of its own (a fresh profile: no service worker, no cache) with
// `options` (locale, viewport), at `url` until the page says it is ready.
async function open(options = {}, url = server.url + '/') {
  const browser = await launchChromium({ locale: 'en-US', viewport: { width: 1280, height: 760 }, ...options });
  browsers.push(browser);
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  const started = Date.now();
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]', { timeout: 60_000 });
  return { page, browser, readyMs: Date.now() - started };
}

const text = (page, id) => page.locator('#' + id).textContent();

test('the page is ready with the values of legs 3 and 4 and the figure drawn', async () => {
  const { page, readyMs } = await open();
  console.log(`# ready after ${readyMs} ms`);
  assert.equal(await text(page, 'Label10'), '5');
  assert.equal(await text(page, 'Label11'), '6');
  const yellow = await page.evaluate(() => {
    const d = document.getElementById('figure').getContext('2d').getImageData(405, 300, 1, 1).data;
    return [d[0], d[1], d[2]];
  });
  assert.deepEqual(yellow, [255, 255, 0]);
  await page.setViewportSize({ width: 1280, height: 760 });
  await page.screenshot({ path: path.join(shots, 'page-desktop.png') });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.screenshot({ path: path.join(shots, 'page-narrow.png'), fullPage: true });
  await page.close();
});

test('typing a leg changes nothing until an event that recalculates', async () => {
  const { page } = await open();
  await page.locator('#Edit1').fill('5');
  assert.equal(await text(page, 'Label10'), '5');
  await page.locator('#Button1').click();
  const c = await text(page, 'Label10');
  assert.match(c, /^6[.,]403$/);
  await page.close();
});

test('the values use the decimal separator of the browser locale (de-DE)', async () => {
  const { page } = await open({ locale: 'de-DE' });
  assert.equal(await text(page, 'Label12'), '36,87°');
  await page.locator('#Edit1').fill('2,5');
  await page.locator('#Button1').click();
  assert.equal(await text(page, 'Label10'), '4,717');
  await page.close();
});

test('a language switch applies that language\'s captions', async () => {
  const { page } = await open();
  await page.locator('input[name=language][value="2"]').check();
  assert.equal(await text(page, 'Label1'), captionLine(2, 3));
  assert.equal(await text(page, 'Button1'), captionLine(2, 22));
  assert.equal(await text(page, 'Label0'), captionLine(2, 12));
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await text(page, 'Label10'), '5');  // captions only, no recalculation
  await page.close();
});

test('the Russian captions are shown in the display font and read in Cyrillic', async () => {
  const { page } = await open();
  await page.locator('input[name=language][value="4"]').check();
  const button = page.getByRole('button', { name: 'Вычисление' });
  assert.equal(await button.count(), 1);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('Button1')).fontFamily
    .startsWith('Kovrex7t')), true);
  assert.equal(await page.locator('#Label0 [aria-hidden=true]').textContent(), captionLine(4, 12));
  await page.close();
});

test('printing shows the figure alone at true size: one unit of length is one centimetre', async () => {
  const { page } = await open();
  await page.locator('#Edit3').fill('50');
  await page.emulateMedia({ media: 'print' });
  const seen = await page.evaluate(() => ({
    width: document.getElementById('figure').getBoundingClientRect().width,
    panel: getComputedStyle(document.getElementById('Panel1')).display,
  }));
  // 791 pixels at 50 pixels per unit: 15.82 units, so 15.82 cm of 96 / 2.54 CSS pixels.
  assert.ok(Math.abs(seen.width - 15.82 * 96 / 2.54) < 0.5, `width ${seen.width}`);
  assert.equal(seen.panel, 'none');
  await page.emulateMedia({ media: 'screen' });
  await page.close();
});

test('the animation steps leg a from 3 down by 0.05 every 25 ms and stops', async () => {
  const { page } = await open({ locale: 'en-US' });
  await page.locator('#Button2').click();
  assert.equal(await text(page, 'Button2'), 'Stop');
  const seen = await page.evaluate(() => new Promise((done) => {
    const values = [];
    const edit = document.getElementById('Edit1');
    const poll = () => {
      if (values[values.length - 1] !== edit.value)
        values.push(edit.value);
      if (values.length >= 4)
        done(values);
      else
        requestAnimationFrame(poll);
    };
    poll();
  }));
  await page.locator('#Button2').click();
  assert.equal(await text(page, 'Button2'), captionLine(0, 23));
  // The field as the ticks wrote it: no value may be skipped between two seen.
  const expected = ['3', '2.95', '2.9', '2.85', '2.8', '2.75', '2.7', '2.65', '2.6'];
  const at = seen.map((v) => expected.indexOf(v));
  assert.ok(at.every((i) => i >= 0), `seen ${seen}`);
  assert.ok(at.every((i, k) => k === 0 || i > at[k - 1]), `seen ${seen}`);
  const a = await page.locator('#Edit1').inputValue();
  assert.equal(await text(page, 'Label10'),
               await page.evaluate((v) => String(Math.round(Math.hypot(Number(v), 4) * 1000) / 1000), a));
  await page.close();
});

test('an error report is a modal alert dialog, and the focus comes back after it', async () => {
  const { page } = await open();
  await page.locator('#Edit1').fill('abc');
  await page.locator('#Button1').click();
  const dialog = page.locator('#report');
  assert.equal(await dialog.getAttribute('role'), 'alertdialog');
  assert.equal(await page.evaluate(() => document.getElementById('report').open), true);
  assert.equal(await text(page, 'reportText'), '\'abc\' ist kein gültiger Gleitkommawert.');
  assert.equal(await text(page, 'reportTitle'), 'Rechtwinkliges Zuvazaz');
  assert.equal(await text(page, 'Label10'), '5');  // no value changed
  // The figure in words says so, as on the desktop.
  assert.equal(await page.locator('#figure').getAttribute('aria-label'), translation(0, 'No figure'));
  assert.equal(await text(page, 'figureDescription'), translation(0, 'No figure. The last calculation failed.'));
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.getElementById('report').open), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
  await page.close();
});

test('a field that keeps holding no number during the animation is reported once', async () => {
  const { page } = await open();
  // The field's new text and its input event in one task: a tick every
  // 25 ms writes the field too, and could land between fill()'s clearing
  // and its typing.
  const type = (value) => page.evaluate((v) => {
    const edit = document.getElementById('Edit1');
    edit.value = v;
    edit.dispatchEvent(new Event('input', { bubbles: true }));
  }, value);
  await page.locator('#Button2').click();
  await type('x');
  await page.waitForFunction(() => document.getElementById('report').open);
  assert.equal(await text(page, 'reportText'), '\'x\' ist kein gültiger Gleitkommawert.');
  await page.keyboard.press('Enter');
  // Ticks go on every 25 ms and fail alike: the report stays closed.
  const reopened = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const poll = () => {
      if (document.getElementById('report').open || ++frames > 30)
        done(document.getElementById('report').open);
      else
        requestAnimationFrame(poll);
    };
    poll();
  }));
  assert.equal(reopened, false);
  await type('2');  // a good tick, then a new failure is reported again
  await page.waitForFunction(() => document.getElementById('Edit1').value !== '2');
  await type('y');
  await page.waitForFunction(() => document.getElementById('report').open);
  await page.keyboard.press('Enter');
  await page.locator('#Button2').click();
  await page.close();
});

test('after the first visit the site works offline', async () => {
  const { page, browser } = await open();
  const target = browser.context;
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await target.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]', { timeout: 30_000 });
  assert.equal(await text(page, 'Label10'), '5');
  await target.setOffline(false);
  await page.close();
});

test('the page in one file works from file://', async () => {
  const file = pathToFileURL(path.join(root, 'rechtwinkliges-zuvazaz.html')).href;
  const { page } = await open({}, file);
  assert.equal(await text(page, 'Label10'), '5');
  await page.locator('#Edit2').fill('5');
  await page.locator('#CheckBox1').check();
  assert.match(await text(page, 'Label10'), /^5[.,]831$/);
  await page.close();
});

test('the page passes an accessibility check (axe-core), in German and in Russian, wide and narrow', async () => {
  const axe = path.join(top, 'tests/web/node_modules/axe-core/axe.min.js');
  // The desktop's width, and a phone's on a touch screen (the narrow layout).
  for (const options of [{}, { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true }]) {
    const { page } = await open(options);
    const layout = options.viewport ? 'narrow' : 'wide';
    assert.equal(await page.evaluate(() => matchMedia('(max-width: 1000px)').matches), layout === 'narrow');
    await page.addScriptTag({ path: axe });
    for (const language of ['0', '4']) {
      await page.locator(`input[name=language][value="${language}"]`).check();
      const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      });
      assert.deepEqual(violations, [], `${layout}, language ${language}`);
    }
    await page.close();
  }
});

// The controls a pupil taps: the fields, the buttons, the check box and the
// radio items (their labels take the tap), the scale and the figure's actions.
const controls = ['#Edit1', '#Edit2', '#Button1', '#Edit3', '#UpDown1Up', '#UpDown1Down', '#Button2', 'label.check',
  ...[0, 1, 2, 3, 4, 5, 6].map((n) => `fieldset label:nth-of-type(${n + 1})`), '#savePng', '#saveSvg', '#copyFigure',
  '#printFigure'];
const sizes = (page) => page.evaluate((selectors) => selectors.map((s) => {
  const box = document.querySelector(s).getBoundingClientRect();
  return { s, width: box.width, height: box.height };
}), controls);

test('on a narrow touch screen every control is a target of at least 44 CSS pixels', async () => {
  const { page } = await open({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
  for (const { s, width, height } of await sizes(page))
    assert.ok(width >= 44 && height >= 44, `${s}: ${width} x ${height}`);
  // A tap on the far end of a label, away from its box, still sets it.
  for (const selector of ['label.check', 'fieldset label:nth-of-type(3)']) {
    await page.locator(selector).scrollIntoViewIfNeeded();
    const box = await page.locator(selector).boundingBox();
    await page.touchscreen.tap(box.x + box.width - 4, box.y + box.height / 2);
  }
  assert.equal(await page.locator('#CheckBox1').isChecked(), true);
  assert.equal(await page.locator('input[name=language][value="2"]').isChecked(), true);
  assert.equal(await text(page, 'Label1'), captionLine(2, 3));
  await page.screenshot({ path: path.join(shots, 'page-narrow-touch.png'), fullPage: true });
  await page.close();
});

test('at desktop width the controls keep the window\'s sizes, and on a whiteboard they grow', async () => {
  const { page } = await open({ viewport: { width: 1280, height: 760 } });
  const desktop = await sizes(page);
  // As the window at 100 %: the fields 22 pixels high, the buttons 153 wide.
  const at = (list, s) => list.find((entry) => entry.s === s);
  assert.equal(at(desktop, '#Edit1').height, 22);
  assert.equal(at(desktop, '#Button1').width, 153);
  await page.close();
  const board = await open({ viewport: { width: 2560, height: 1440 }, hasTouch: true });
  const large = await sizes(board.page);
  for (const { s, width, height } of large) {
    assert.ok(width >= 44 && height >= 44, `${s}: ${width} x ${height}`);
    assert.ok(height > at(desktop, s).height, `${s}: ${height} against ${at(desktop, s).height}`);
  }
  await board.page.screenshot({ path: path.join(shots, 'page-whiteboard.png') });
  await board.page.close();
});

// The translation of `source` in the desktop's rz_<code>.ts, read here on
// its own.
const codes = ['de', 'fr', 'en', 'la', 'ru', 'nl', 'es'];
function translation(language, source) {
  const ts = fs.readFileSync(path.join(top, `translations/rz_${codes[language]}.ts`), 'utf-8');
  const at = ts.indexOf(`<source>${source}</source>`);
  assert.ok(at >= 0, `${source} in rz_${codes[language]}.ts`);
  const match = /<translation>([^<]*)<\/translation>/.exec(ts.slice(at));
  return match[1].replaceAll('&apos;', '\'').replaceAll('&quot;', '"').replaceAll('&amp;', '&');
}

test('the figure is named and described in words in each language, and its actions are translated', async () => {
  const { page } = await open();
  const name = 'Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides';
  const theorem = 'Right triangle with legs %1 and %2 and hypotenuse %3, the square over the hypotenuse divided into the rectangles c·p and c·q';
  for (let language = 0; language < 7; ++language) {
    await page.locator(`input[name=language][value="${language}"]`).check();
    const seen = await page.evaluate(() => {
      const canvas = document.getElementById('figure');
      return { name: canvas.getAttribute('aria-label'), lang: canvas.lang,
               words: document.getElementById(canvas.getAttribute('aria-describedby')).textContent,
               save: document.getElementById('savePng').textContent,
               print: document.getElementById('printFigure').textContent };
    });
    assert.equal(seen.name, translation(language, name).replace('%1', '3').replace('%2', '4').replace('%3', '5'));
    assert.equal(seen.lang, codes[language]);
    // Its numbers in the language's words for a voice ("2 Komma 4"), as
    // the desktop gives them.
    const decimal = (whole, digits) => translation(language, '%1 point %2').replace('%1', whole).replace('%2', digits);
    for (const [whole, digits] of [['2', '4'], ['3', '2'], ['1', '8']])
      assert.ok(seen.words.includes(`= ${decimal(whole, digits)} `), seen.words);
    assert.doesNotMatch(seen.words, /\d[.,]\d/);
    assert.equal(seen.save, translation(language, 'Save figure as…'));
    assert.equal(seen.print, translation(language, 'Print figure…'));
  }
  // The accessibility tree's name of the image, in English with the leg-theorem view.
  await page.locator('input[name=language][value="2"]').check();
  await page.locator('#Edit1').fill('6');
  await page.locator('#CheckBox1').check();
  const image = page.getByRole('img', {
    name: theorem.replace('%1', '6').replace('%2', '4').replace('%3', '7 point 2 1 1')
    .replace('c·p and c·q', 'c times p and c times q'), exact: true });
  assert.equal(await image.count(), 1);
  await page.close();
});

test('the figure is saved as a PNG file with the canvas\'s pixels', async () => {
  const { page } = await open();
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#savePng').click()]);
  assert.equal(download.suggestedFilename(), 'rechtwinkliges-zuvazaz.png');
  const bytes = fs.readFileSync(await download.path());
  // The PNG's signature and its header's size, read from the file's bytes.
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.equal(bytes.toString('latin1', 12, 16), 'IHDR');
  assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [791, 612]);
  // Decoded by the browser's image decoder, every pixel as on the canvas.
  const differing = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const copy = new OffscreenCanvas(image.width, image.height).getContext('2d');
    copy.drawImage(image, 0, 0);
    const figure = document.getElementById('figure');
    const a = copy.getImageData(0, 0, image.width, image.height).data;
    const b = figure.getContext('2d').getImageData(0, 0, figure.width, figure.height).data;
    let n = 0;
    for (let i = 0; i < b.length; ++i)
      n += a[i] !== b[i];
    return a.length === b.length ? n : -1;
  }, bytes.toString('base64'));
  assert.equal(differing, 0);
  await page.close();
});

// The canvas's pixels against the desktop's export of the same figure at
// the same ratio (build-web/golden, written by compare_export.py): the
// shapes' pixels equal, those inside the letters' glyph boxes counted apart.
async function figureAgainstExport(page, png) {
  const c = JSON.parse(fs.readFileSync(path.join(root, 'golden/cases.json'), 'utf-8')).find((x) => x.png === png);
  assert.ok(c, `${png} in cases.json`);
  const bytes = fs.readFileSync(path.join(root, 'golden', png));
  return page.evaluate(async ({ base64, glyphs }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const copy = new OffscreenCanvas(image.width, image.height).getContext('2d');
    copy.drawImage(image, 0, 0);
    const wanted = copy.getImageData(0, 0, image.width, image.height).data;
    const figure = document.getElementById('figure');
    if (figure.width !== image.width || figure.height !== image.height)
      return { size: [figure.width, figure.height], exported: [image.width, image.height] };
    const shown = figure.getContext('2d').getImageData(0, 0, figure.width, figure.height).data;
    const inLetter = (x, y) => glyphs.some(([bx, by, bw, bh]) => x >= bx && x < bx + bw && y >= by && y < by + bh);
    let shapes = 0;
    for (let y = 0; y < image.height; ++y)
      for (let x = 0; x < image.width; ++x) {
        const i = (y * image.width + x) * 4;
        if ((shown[i] !== wanted[i] || shown[i + 1] !== wanted[i + 1] || shown[i + 2] !== wanted[i + 2])
            && !inLetter(x, y))
          ++shapes;
      }
    return { size: [figure.width, figure.height], shapes };
  }, { base64: bytes.toString('base64'), glyphs: c.glyphs });
}

test('at device pixel ratio 2 the figure is drawn at the device\'s pixels, as the desktop\'s export at ratio 2', async () => {
  const { page } = await open({ viewport: { width: 1280, height: 760 }, deviceScaleFactor: 2 });
  assert.equal(await page.evaluate(() => devicePixelRatio), 2);
  assert.deepEqual(await figureAgainstExport(page, 'figure-3-4-40-ratio2.png'), { size: [1582, 1224], shapes: 0 });
  // Shown one canvas pixel to one device pixel: the screenshot of the
  // drawing area is the canvas itself.
  const shot = await page.locator('#figure').screenshot();
  await page.screenshot({ path: path.join(shots, 'page-ratio2.png') });
  const differing = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const copy = new OffscreenCanvas(image.width, image.height).getContext('2d');
    copy.drawImage(image, 0, 0);
    const seen = copy.getImageData(0, 0, image.width, image.height).data;
    const figure = document.getElementById('figure');
    const drawn = figure.getContext('2d').getImageData(0, 0, figure.width, figure.height).data;
    if (image.width !== figure.width || image.height !== figure.height)
      return `screenshot ${image.width} x ${image.height}`;
    let n = 0;
    for (let i = 0; i < drawn.length; i += 4)
      n += seen[i] !== drawn[i] || seen[i + 1] !== drawn[i + 1] || seen[i + 2] !== drawn[i + 2];
    return n;
  }, shot.toString('base64'));
  assert.equal(differing, 0);
  await page.setViewportSize({ width: 390, height: 844 });
  await page.screenshot({ path: path.join(shots, 'page-narrow-ratio2.png'), fullPage: true });
  await page.close();
});

test('a new device pixel ratio (zoom, another screen) draws the figure anew at it', async () => {
  const { page } = await open({ viewport: { width: 1280, height: 760 }, deviceScaleFactor: 1 });
  assert.deepEqual(await figureAgainstExport(page, 'figure-3-4-40.png'), { size: [791, 612], shapes: 0 });
  // The emulated ratio changes as a zoom would; the resize event that a
  // browser's zoom brings is sent by hand (emulation sends none).
  const cdp = await page.context().newCDPSession(page);
  const emulate = async (ratio) => {
    await cdp.send('Emulation.setDeviceMetricsOverride',
                   { width: 1280, height: 760, deviceScaleFactor: ratio, mobile: false });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  };
  await emulate(2);
  await page.waitForFunction(() => document.getElementById('figure').width === 1582);
  assert.deepEqual(await figureAgainstExport(page, 'figure-3-4-40-ratio2.png'), { size: [1582, 1224], shapes: 0 });
  await emulate(1);
  await page.waitForFunction(() => document.getElementById('figure').width === 791);
  assert.deepEqual(await figureAgainstExport(page, 'figure-3-4-40.png'), { size: [791, 612], shapes: 0 });
  await page.close();
});

test('the figure is saved as an SVG drawing, the desktop\'s document for the same values', async () => {
  const { page } = await open();
  await page.locator('input[name=language][value="2"]').check();
  assert.equal(await text(page, 'saveSvg'), translation(2, 'SVG drawing (*.svg)'));
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSvg').click()]);
  assert.equal(download.suggestedFilename(), 'rechtwinkliges-zuvazaz.svg');
  const saved = fs.readFileSync(await download.path(), 'utf-8');
  assert.equal(saved, fs.readFileSync(path.join(root, 'golden/figure-3-4-40.svg'), 'utf-8'));
  // In German its words are the German ones.
  await page.locator('input[name=language][value="0"]').check();
  const [german] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSvg').click()]);
  const words = fs.readFileSync(await german.path(), 'utf-8');
  assert.match(words, /xml:lang="de"/);
  assert.ok(words.includes(`<title>${translation(0, 'Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides')
    .replace('%1', '3').replace('%2', '4').replace('%3', '5')}</title>`), words.slice(0, 400));
  await page.close();
});

test('the figure is copied as a PNG image where the browser allows it, and where not the page says so', async () => {
  const { page, browser } = await open();
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  await page.locator('#copyFigure').click();
  await page.waitForFunction(() => document.getElementById('figureStatus').textContent !== '');
  assert.equal(await text(page, 'figureStatus'), translation(0, 'Figure copied.'));
  const differing = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    if (!item.types.includes('image/png'))
      return `types ${item.types}`;
    const image = await createImageBitmap(await item.getType('image/png'));
    const copy = new OffscreenCanvas(image.width, image.height).getContext('2d');
    copy.drawImage(image, 0, 0);
    const figure = document.getElementById('figure');
    const a = copy.getImageData(0, 0, image.width, image.height).data;
    const b = figure.getContext('2d').getImageData(0, 0, figure.width, figure.height).data;
    let n = 0;
    for (let i = 0; i < b.length; ++i)
      n += a[i] !== b[i];
    return a.length === b.length ? n : `size ${image.width} x ${image.height}`;
  });
  assert.equal(differing, 0);
  // Refused (no clipboard for images): the message in the page's language.
  await page.locator('input[name=language][value="4"]').check();
  await page.evaluate(() => { navigator.clipboard.write = () => Promise.reject(new DOMException('refused', 'NotAllowedError')); });
  await page.locator('#copyFigure').click();
  await page.waitForFunction(() => document.getElementById('figureStatus').textContent !== '');
  assert.equal(await text(page, 'figureStatus'),
               translation(4, 'This browser does not let the page copy the figure. Save it with “Save figure as…” instead.'));
  assert.equal(await page.locator('#figureStatus').getAttribute('role'), 'status');
  await page.close();
});

test('the scale is a spin control from 5 to 100: its arrows, the arrow keys and typing, labelled for assistive technology', async () => {
  const { page } = await open();
  const figure = () => page.evaluate(() => Array.from(document.getElementById('figure').getContext('2d')
    .getImageData(0, 0, 791, 612).data.filter((v, i) => i % 4 === 0 && v === 0)).length);
  const at40 = await figure();
  const spin = page.getByRole('spinbutton', { name: captionLine(0, 12).trim() });
  assert.equal(await spin.count(), 1);
  assert.equal(await spin.getAttribute('aria-valuemin'), '5');
  assert.equal(await spin.getAttribute('aria-valuemax'), '100');
  assert.equal(await text(page, 'scaleRange'), translation(0, 'from %1 to %2').replace('%1', '5').replace('%2', '100'));
  await spin.focus();
  await page.keyboard.press('ArrowUp');
  assert.equal(await spin.inputValue(), '41');
  assert.equal(await spin.getAttribute('aria-valuenow'), '41');
  assert.notEqual(await figure(), at40);  // redrawn at once at the new scale
  await page.getByRole('button', { name: translation(0, 'Decrease scale') }).click();
  await page.getByRole('button', { name: translation(0, 'Decrease scale') }).click();
  assert.equal(await spin.inputValue(), '39');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit3');
  // The ends: no step beyond them, no wrap-around.
  await spin.fill('100');
  await page.keyboard.press('ArrowUp');
  assert.equal(await spin.inputValue(), '100');
  await spin.fill('5');
  await page.keyboard.press('ArrowDown');
  await page.getByRole('button', { name: translation(0, 'Decrease scale') }).click();
  assert.equal(await spin.inputValue(), '5');
  assert.equal(await spin.getAttribute('aria-valuenow'), '5');
  await page.keyboard.press('ArrowUp');
  assert.equal(await spin.inputValue(), '6');
  // The arrows' names follow the language.
  await page.locator('input[name=language][value="1"]').check();
  assert.equal(await page.getByRole('button', { name: translation(1, 'Increase scale') }).count(), 1);
  await page.close();
  // On a touch screen the arrows take a tap.
  const touch = await open({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  await touch.page.locator('#UpDown1Up').scrollIntoViewIfNeeded();
  const box = await touch.page.locator('#UpDown1Up').boundingBox();
  await touch.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  assert.equal(await touch.page.locator('#Edit3').inputValue(), '41');
  await touch.page.close();
});

// The characters a font file maps to a glyph: its 'cmap' table's subtables
// of formats 4 and 12, read from the file's bytes.
function charactersOf(file) {
  const b = fs.readFileSync(file);
  let cmap = -1;
  for (let i = 0; i < b.readUInt16BE(4); ++i)
    if (b.toString('latin1', 12 + 16 * i, 16 + 16 * i) === 'cmap')
      cmap = b.readUInt32BE(12 + 16 * i + 8);
  assert.ok(cmap >= 0, `${file} has a cmap`);
  const chars = new Set();
  for (let k = 0; k < b.readUInt16BE(cmap + 2); ++k) {
    const at = cmap + b.readUInt32BE(cmap + 4 + 8 * k + 4);
    const format = b.readUInt16BE(at);
    if (format === 4) {
      const segments = b.readUInt16BE(at + 6) / 2;
      const ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments;
      const offsets = deltas + 2 * segments;
      for (let s = 0; s < segments; ++s) {
        const end = b.readUInt16BE(ends + 2 * s), start = b.readUInt16BE(starts + 2 * s);
        const delta = b.readInt16BE(deltas + 2 * s), offset = b.readUInt16BE(offsets + 2 * s);
        for (let c = start; c <= end && c !== 0xFFFF; ++c) {
          let glyph = offset === 0 ? c : b.readUInt16BE(offsets + 2 * s + offset + 2 * (c - start));
          if (offset !== 0 && glyph === 0)
            continue;
          glyph = (glyph + delta) & 0xFFFF;
          if (glyph !== 0)
            chars.add(String.fromCodePoint(c));
        }
      }
    } else if (format === 12) {
      for (let g = 0; g < b.readUInt32BE(at + 12); ++g) {
        const from = b.readUInt32BE(at + 16 + 12 * g), to = b.readUInt32BE(at + 20 + 12 * g);
        for (let c = from; c <= to; ++c)
          chars.add(String.fromCodePoint(c));
      }
    }
  }
  return chars;
}

// Every character the page shows now, with the font it is shown in: the
// display font where the element's first family is Kovrex7t, else the text
// font (the page's own DejaVu Sans where the system has no Verdana).
const shownCharacters = (page) => page.evaluate(() => {
  const seen = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!element || element.closest('.visually-hidden') || !element.getClientRects().length)
      continue;
    const family = getComputedStyle(element).fontFamily.split(',')[0].trim().replace(/^"|"$/g, '');
    for (const c of node.textContent)
      if (c.trim())
        seen.push([family === 'Kovrex7t' ? 'display' : 'text', c, element.id || element.tagName]);
  }
  return seen;
});

test('both fonts are subsets that hold every character the page shows, in every language and state', async () => {
  const fonts = { display: charactersOf(path.join(root, 'site/Kovrex7t.ttf')),
                  text: charactersOf(path.join(root, 'site/DejaVuSans.ttf')) };
  // Subsets: far fewer characters than the fonts they are cut from.
  assert.ok(fonts.display.size < 150, `display font: ${fonts.display.size}`);
  assert.ok(fonts.text.size < 1000, `text font: ${fonts.text.size}`);
  const { page } = await open();
  // Both are the page's own (loaded from the site), not the system's.
  assert.deepEqual(await page.evaluate(async () => {
    await document.fonts.load('12px "DejaVu Sans"');
    await document.fonts.load('12px Kovrex7t');
    return [...document.fonts].map((f) => `${f.family} ${f.status}`).sort();
  }), ['DejaVu Sans loaded', 'Kovrex7t loaded']);
  const missing = new Set();
  const check = async (state) => {
    for (const [font, c, where] of await shownCharacters(page))
      if (!fonts[font].has(c))
        missing.add(`${state}: ${JSON.stringify(c)} (U+${c.codePointAt(0).toString(16)}) in ${where}, ${font} font`);
  };
  for (let language = 0; language < 7; ++language) {
    await page.locator(`input[name=language][value="${language}"]`).check();
    await check(`language ${language}`);
    // The running animation's caption.
    await page.locator('#Button2').click();
    await check(`language ${language}, animation`);
    await page.locator('#Button2').click();
    // A refused copy's message.
    await page.evaluate(() => { navigator.clipboard.write = () => Promise.reject(new Error('refused')); });
    await page.locator('#copyFigure').click();
    await page.waitForFunction(() => document.getElementById('figureStatus').textContent !== '');
    await check(`language ${language}, copy refused`);
  }
  // The error report.
  await page.locator('#Edit1').fill('abc');
  await page.locator('#Button1').click();
  await check('error report');
  await page.keyboard.press('Enter');
  assert.deepEqual([...missing], []);
  await page.close();
});
