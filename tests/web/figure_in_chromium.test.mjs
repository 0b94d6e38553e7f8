// SPDX-License-Identifier: GPL-3.0-or-later
// The figure as a page shows it: drawn by the core into the raster canvas
// (WebAssembly), put on an HTML canvas, read back from the canvas, and
// compared with the desktop program's --export PNG of the same case (the
// browser decodes it onto a canvas of its own). No pixel of the shapes may
// differ; pixels inside the letters' glyph boxes are counted apart. Each
// case at device pixel ratio 1 and 2: at 2 the canvas holds the export's
// --ratio 2 pixels.
//
// The cases and exports come from tests/raster/compare_export.py
// (build-web/golden/cases.json), which scripts/web.sh --test runs first.
//
//     node --test tests/web/
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serve } from './static_server.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const root = path.resolve(process.env.RZ_WEB_ROOT ?? path.join(top, 'build-web'));
const cases = JSON.parse(fs.readFileSync(path.join(root, 'golden/cases.json'), 'utf-8'));
const shots = path.join(root, 'screenshots');

const figurePage = `<!doctype html>
<html lang="en"><meta charset="utf-8"><title>figure</title>
<style>body { margin: 0 } canvas { display: block }</style>
<canvas id="figure"></canvas><canvas id="export" hidden></canvas>
<script>
  var Module = { onRuntimeInitialized: () => { window.rzReady = true; } };
</script>
<script src="wasm/tests/raster/raster_figure_module.js"></script>
</html>`;

// On the page: draws the case onto #figure and the export onto #export,
// then counts the pixels that differ outside and inside the glyph boxes.
async function compareOnPage(c) {
  const figure = document.getElementById('figure');
  const ratio = c.ratio ?? 1, width = c.width * ratio, height = c.height * ratio;
  figure.width = width;
  figure.height = height;
  const at = Module.ccall('rz_figure_rgba', 'number',
                          ['number', 'number', 'number', 'string', 'string', 'number', 'number'],
                          [c.width, c.height, c.scale, c.a, c.b, c.legTheorem ? 1 : 0, ratio]);
  if (!at)
    return { error: 'the drawing failed' };
  const pixels = new ImageData(new Uint8ClampedArray(Module.HEAPU8.slice(at, at + width * height * 4).buffer),
                               width, height);
  const fc = figure.getContext('2d');
  fc.putImageData(pixels, 0, 0);
  const image = new Image();
  image.src = 'golden/' + c.png;
  await image.decode();
  const exported = document.getElementById('export');
  exported.width = image.naturalWidth;
  exported.height = image.naturalHeight;
  const ec = exported.getContext('2d');
  ec.drawImage(image, 0, 0);
  if (image.naturalWidth !== width || image.naturalHeight !== height)
    return { error: `export ${image.naturalWidth} x ${image.naturalHeight}` };
  const shown = fc.getImageData(0, 0, width, height).data;
  const wanted = ec.getImageData(0, 0, width, height).data;
  const inLetter = (x, y) => c.glyphs.some(([bx, by, bw, bh]) => x >= bx && x < bx + bw && y >= by && y < by + bh);
  let shapes = 0, letters = 0, first = null;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      if (shown[i] === wanted[i] && shown[i + 1] === wanted[i + 1] && shown[i + 2] === wanted[i + 2])
        continue;
      if (inLetter(x, y)) {
        ++letters;
      } else {
        ++shapes;
        first ??= [x, y, Array.from(shown.slice(i, i + 3)), Array.from(wanted.slice(i, i + 3))];
      }
    }
  return { shapes, letters, first };
}

let browser, server, page;

before(async () => {
  server = await serve(root, { '/figure.html': figurePage });
  browser = await launchChromium();
  page = await browser.context.newPage({ viewport: { width: 800, height: 620 }, deviceScaleFactor: 1 });
  await page.goto(`${server.url}/figure.html`);
  await page.waitForFunction(() => window.rzReady === true, null, { timeout: 60_000 });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('there are cases to compare', () => {
  assert.ok(cases.length >= 10, `${cases.length} cases in cases.json`);
  assert.deepEqual([...new Set(cases.map((c) => c.ratio))].sort(), [1, 2]);
});

for (const c of cases) {
  test(`legs ${c.a}, ${c.b} at scale ${c.scale}${c.legTheorem ? ', leg theorem' : ''}, ratio ${c.ratio}: `
       + 'the canvas shows the export\'s shapes',
    async () => {
      const result = await page.evaluate(compareOnPage, c);
      assert.equal(result.error, undefined, result.error);
      console.log(`# ${c.png}: shapes ${result.shapes} pixels differ, letters ${result.letters}`);
      assert.equal(result.shapes, 0, `first: ${JSON.stringify(result.first)}`);
      fs.mkdirSync(shots, { recursive: true });
      await page.locator('#figure').screenshot({ path: path.join(shots, c.png) });
    });
}
