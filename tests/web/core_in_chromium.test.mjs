// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt-free core's suites and every reference table, as WebAssembly in
// headless Chromium: each suite program of the web build (build-web/wasm, or
// RZ_WEB_BUILD) is loaded into a page of its own, and its GoogleTest run
// must end with exit code 0 and a passing summary.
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
const build = path.resolve(process.env.RZ_WEB_BUILD ?? path.join(top, 'build-web/wasm'));

// The suites; the three that read the tables in their browser form, which
// carries them inside.
const suites = [
  'tests/errors/errors_tests',
  'tests/triangle/test_numtext',
  'tests/triangle/test_fpu',
  'tests/triangle/test_triangle_values',
  'tests/triangle/test_numref_browser',
  'tests/triangle/test_extended_browser',
  'tests/figure/figure_tests',
  'tests/animation/test_animation_step',
  'tests/engine/test_window_engine_browser',
  'tests/raster/raster_tests',
];

// Runs the program named in ?suite= and keeps its lines and exit code.
const runPage = `<!doctype html>
<html lang="en"><meta charset="utf-8"><title>suite</title>
<script>
  const lines = [];
  var Module = {
    arguments: ['--gtest_color=no'],
    print: (text) => lines.push(text),
    printErr: (text) => lines.push(text),
    onExit: (code) => { window.rzDone = { code, lines }; },
    onAbort: (what) => { window.rzDone = { code: -1, lines: lines.concat(['aborted: ' + what]) }; },
  };
  window.addEventListener('error', (e) => {
    if (!window.rzDone && !(e.error && e.error.name === 'ExitStatus'))
      window.rzDone = { code: -2, lines: lines.concat(['error: ' + e.message]) };
  });
  const script = document.createElement('script');
  script.src = new URLSearchParams(location.search).get('suite') + '.js';
  document.head.appendChild(script);
</script>
</html>`;

let browser, server;

before(async () => {
  for (const suite of suites)
    assert.ok(fs.existsSync(path.join(build, suite + '.js')), `${suite}.js not built in ${build}`);
  server = await serve(build, { '/run.html': runPage });
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

for (const suite of suites) {
  test(`${path.basename(suite)} passes in Chromium`, async () => {
    const page = await browser.context.newPage();
    try {
      await page.goto(`${server.url}/run.html?suite=${encodeURIComponent(suite)}`);
      await page.waitForFunction(() => window.rzDone !== undefined, null, { timeout: 240_000 });
      const { code, lines } = await page.evaluate(() => window.rzDone);
      const output = lines.join('\n');
      assert.equal(code, 0, output.slice(-3000));
      assert.match(output, /\[ {2}PASSED {2}\] \d+ tests?\./);
      assert.doesNotMatch(output, /\[ {2}FAILED {2}\]/);
    } finally {
      await page.close();
    }
  });
}
