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
  assert.match(await announced(page), /^Hypotenuse 13, Flächeninhalt 30, Alpha 22\.62°, /);
  await page.close();
});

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
  assert.match(words, /^Гипотенуза 5, Площадь 6, Алфа 36\.87°, Бета 53\.13°, Высота 2\.4, /);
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
  const c = await page.locator('#Label10').textContent();
  assert.match(await announced(page), new RegExp(`^Hypotenuse ${c.replace('.', '\\.')}, `));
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
