// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tells assistive technology, in headless Chromium: Return in
// a leg's field, the results' announcement (in Cyrillic for Russian, again
// after the same Return, not left over from before an error report), and
// the animation kept calm. orca_page.sh hears the same with a real screen
// reader.
//
//     node --test tests/web/announce_in_chromium.test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const root = path.resolve(process.env.RZ_WEB_ROOT ?? path.join(top, 'build-web'));

let server, browser;

before(async () => {
  server = await serve(path.join(root, 'site'));
  browser = await launchChromium({ locale: 'en-US', viewport: { width: 1280, height: 760 } });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function open() {
  const page = await browser.context.newPage();
  await page.goto(server.url + '/');
  await page.waitForSelector('body[data-ready=true]', { timeout: 60_000 });
  return page;
}

const announced = (page) => page.locator('#announce').textContent();

test('Return in a leg\'s field calculates; typing alone does not', async () => {
  const page = await open();
  for (const [field, value, c] of [['#Edit1', '5', '6.403'], ['#Edit2', '12', '13']]) {
    await page.locator(field).fill(value);
    assert.notEqual(await page.locator('#Label10').textContent(), c);
    await page.locator(field).press('Enter');
    assert.equal(await page.locator('#Label10').textContent(), c, field);
  }
  assert.match(await announced(page), /^Hypotenuse 13, Flächeninhalt 30, Alpha 22 Komma 6 2 Grad, /);
  await page.close();
});

// The results of legs 5 and 12 as the desktop's window speaks them (its
// pass with Orca hears these lines): every decimal in words, whatever
// separator the browser's locale shows, since a voice's symbol tables read
// "4.615" or "4,615" as the thousands 4615.
const spokenResults = {
  German: 'Hypotenuse 13, Flächeninhalt 30, Alpha 22 Komma 6 2 Grad, Beta 67 Komma 3 8 Grad, '
    + 'Höhe auf c 4 Komma 6 1 5, Abschnitt p 1 Komma 9 2 3, Abschnitt q 11 Komma 0 8',
  Russian: 'Гипотенуза 13, Площадь 30, Алфа 22 запятая 62 градуса, Бета 67 запятая 38 градуса, '
    + 'Высота 4 запятая 615, Отрезок п 1 запятая 923, Отрезок q 11 запятая 0 8',
};

for (const [locale, separator] of [['en-US', '.'], ['de-DE', ',']]) {
  test(`under ${locale} the results and the figure are given to the voice in words, the labels keep the numbers`, async () => {
    const own = locale === 'en-US' ? null : await launchChromium({ locale, viewport: { width: 1280, height: 760 } });
    try {
      const page = await (own ?? browser).context.newPage();
      await page.goto(server.url + '/');
      await page.waitForSelector('body[data-ready=true]', { timeout: 60_000 });
      await page.locator('#Edit1').fill('5');
      await page.locator('#Edit2').fill('12');
      await page.locator('#Edit2').press('Enter');
      assert.equal(await page.locator('#Label14').textContent(), `4${separator}615`);
      assert.equal(await announced(page), spokenResults.German);
      const name = await page.locator('#figure').getAttribute('aria-label');
      const description = await page.locator('#figureDescription').textContent();
      assert.match(name, /^Rechtwinkliges Dreieck mit den Katheten 5 und 12 und der Hypotenuse 13\b/);
      assert.match(description, /h = 4 Komma 6 1 5\b/);
      assert.match(description, /q = 11 Komma 0 8\b/);
      // The sides and products as the desktop gives them to a voice.
      assert.match(description, /Hypotenuse A B = 13 /);
      await page.locator('#CheckBox1').check();
      assert.match(await page.locator('#figure').getAttribute('aria-label'), /Rechtecke c mal p und c mal q$/);
      await page.locator('#CheckBox1').uncheck();
      for (const words of [await announced(page), name, description])
        assert.doesNotMatch(words, /\d[.,]\d/);
      // The saved drawing keeps the numbers as shown.
      const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSvg').click()]);
      const svg = fs.readFileSync(await download.path(), 'utf-8');
      assert.match(svg, new RegExp(`h = 4\\${separator}615`));
      // Russian reads the digits after the separator as one number; English
      // says "point".
      await page.locator('input[name=language][value="4"]').check();
      await page.locator('#Edit1').press('Enter');
      assert.equal(await announced(page), spokenResults.Russian);
      await page.locator('input[name=language][value="2"]').check();
      await page.locator('#Edit1').press('Enter');
      assert.match(await announced(page), /, Alpha 22 point 6 2 degrees, .*4 point 6 1 5, /);
      assert.match(await page.locator('#figureDescription').textContent(), /h = 4 point 6 1 5\b/);
      await page.close();
    } finally {
      await own?.close();
    }
  });
}

test('the same results after Return again are announced again, a report clears the last ones', async () => {
  const page = await open();
  await page.locator('#Edit1').press('Enter');
  const first = await announced(page);
  await page.locator('#Edit1').press('Enter');
  const second = await announced(page);
  assert.notEqual(second, first);
  assert.equal(second.trim(), first.trim());
  await page.locator('#Edit1').fill('abc');
  await page.locator('#Edit1').press('Enter');
  assert.equal(await page.evaluate(() => document.getElementById('report').open), true);
  assert.equal(await announced(page), '');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
  assert.equal(await announced(page), '');
  await page.close();
});

test('the Russian results are announced in Cyrillic, without the display font\'s codes', async () => {
  const page = await open();
  await page.locator('input[name=language][value="4"]').check();
  await page.locator('#Edit1').press('Enter');
  const words = await announced(page);
  assert.match(words, /^Гипотенуза 5, Площадь 6, Алфа 36 запятая 87 градуса, Бета 53 запятая 13 градуса, Высота 2 запятая 4, /);
  assert.doesNotMatch(words, /[A-Za-z]{3}/);
  await page.close();
});

test('during the animation the value labels are out of the tree, and the stop announces where it stopped', async () => {
  const page = await open();
  const hidden = () => page.evaluate(() => ['Label10', 'Label11', 'Label16']
    .map((id) => document.getElementById(id).getAttribute('aria-hidden')));
  await page.locator('#Button2').click();
  assert.deepEqual(await hidden(), ['true', 'true', 'true']);
  // The figure's accessible name is calm too: over half a second of ticks
  // (20 of them) it changes at most once.
  const names = await page.evaluate(() => new Promise((done) => {
    const seen = new Set();
    const canvas = document.getElementById('figure');
    const start = performance.now();
    const look = () => {
      seen.add(canvas.getAttribute('aria-label'));
      if (performance.now() - start < 500)
        requestAnimationFrame(look);
      else
        done(seen.size);
    };
    look();
  }));
  assert.ok(names <= 2, `${names} names in half a second`);
  await page.locator('#Button2').click();
  assert.deepEqual(await hidden(), [null, null, null]);
  // Where it stopped, c in German words ("5 Komma 8 3").
  const c = await page.locator('#Label10').textContent();
  const words = c.replace(/^(\d+)\.(\d+)$/, (all, whole, digits) => `${whole} Komma ${[...digits].join(' ')}`);
  assert.equal((await announced(page)).split(', ')[0], `Hypotenuse ${words}`);
  await page.close();
});

test('the scale\'s field is named with the word of a ratio, not its colon', async () => {
  const page = await open();
  // The name as the browser's accessibility tree gives it.
  const named = async (name) => (await page.locator('#Edit3').ariaSnapshot()).startsWith(`- spinbutton "${name}"`);
  assert.ok(await named('Maßstab 1 zu'));
  // The language switch's captions have no ratio (German's too, "Maßstab"):
  // the field is named by the caption alone (in Cyrillic, not the display
  // font's codes).
  for (const [language, name] of [['2', 'Scale'], ['4', 'Масштаб'], ['0', 'Maßstab']]) {
    await page.locator(`input[name=language][value="${language}"]`).check();
    assert.ok(await named(name), name);
  }
  await page.close();
});
