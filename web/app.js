// SPDX-License-Identifier: GPL-3.0-or-later
// Binds the page's elements to the browser edition's module. Everything the
// window decides (which event recalculates, the defaults written back, the
// values' texts, the animation's step and direction, the error report's
// text, a language's captions) is the module's engine; this file only reads
// the fields, hands on the events and shows what the engine says.
'use strict';

(async () => {
  const $ = (id) => document.getElementById(id);
  const edit1 = $('Edit1'), edit2 = $('Edit2'), edit3 = $('Edit3'), check = $('CheckBox1');
  const button1 = $('Button1'), button2 = $('Button2'), canvas = $('figure');
  const report = $('report'), reportText = $('reportText'), announce = $('announce');
  const radios = Array.from(document.querySelectorAll('input[name=language]'));
  // The value labels in the order of the engine's table: c, area, alpha, beta, h, p, q.
  const values = ['Label10', 'Label11', 'Label12', 'Label13', 'Label14', 'Label15', 'Label16'].map($);
  const codes = ['de', 'fr', 'en', 'la', 'ru', 'nl', 'es'];
  const description = $('figureDescription'), savePng = $('savePng'), printFigure = $('printFigure');
  const saveSvg = $('saveSvg'), copyFigure = $('copyFigure'), figureStatus = $('figureStatus');
  // One of the page's own texts (the desktop's translations) in the selected
  // language; %1 .. %9 taken from `numbers` in one pass, so that nothing in
  // a number's text is read as a marker.
  const pageText = (source, numbers = []) => (RZ_TEXTS[source]?.[page.language()] ?? source)
    .replace(/%([1-9])/g, (marker, n) => numbers[n - 1] ?? marker);

  const module = await RechtwinkligesZuvazaz();
  const page = new module.Page();

  // The decimal separator of the browser's locale.
  const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
    .find((part) => part.type === 'decimal');
  if (decimal)
    page.setSeparator(decimal.value);

  // The scale as the up-down holds it: 5 to 100, the last valid one kept.
  const scaleMin = 5, scaleMax = 100;
  let scale = 40;
  function readScale() {
    const n = Number.parseInt(edit3.value, 10);
    if (Number.isInteger(n))
      scale = Math.min(scaleMax, Math.max(scaleMin, n));
    edit3.setAttribute('aria-valuenow', String(scale));
    return scale;
  }

  function readInputs() {
    page.setLeg(0, edit1.value);
    page.setLeg(1, edit2.value);
    page.setScale(readScale());
    page.setLegTheorem(check.checked);
  }

  // The figure in words for assistive technology: its accessible name and
  // description in the selected language, the module's (the same words as
  // the desktop's, its numbers in words).
  function describeFigure() {
    canvas.setAttribute('aria-label', page.figureName());
    description.textContent = page.figureDescription();
  }

  const withoutPattern = (text) => text.replace(/\s*\(\*\.[A-Za-z0-9]+\)\s*$/u, '');

  // The figure's own texts (its actions and words) in the selected language.
  function figureTexts() {
    const lang = codes[page.language()] ?? 'de';
    savePng.textContent = pageText('Save figure as…');
    savePng.title = pageText('PNG image (*.png)');
    printFigure.textContent = pageText('Print figure…');
    saveSvg.textContent = pageText('SVG drawing (*.svg)');
    // A file type's pattern, "(*.svg)", is for the eye: a voice spells it out
    // sign by sign ("round bracket open, star, dot svg"). The names and
    // descriptions for assistive technology are the texts without it.
    savePng.setAttribute('aria-description', withoutPattern(savePng.title));
    saveSvg.setAttribute('aria-label', withoutPattern(saveSvg.textContent));
    copyFigure.textContent = pageText('Copy figure');
    figureStatus.textContent = '';
    $('UpDown1Up').setAttribute('aria-label', pageText('Increase scale'));
    $('UpDown1Down').setAttribute('aria-label', pageText('Decrease scale'));
    $('scaleRange').textContent = pageText('from %1 to %2', [String(scaleMin), String(scaleMax)]);
    for (const element of [$('UpDown1Up'), $('UpDown1Down'), $('scaleRange')])
      element.lang = lang;
    for (const element of [canvas, description, savePng, saveSvg, copyFigure, printFigure, figureStatus])
      element.lang = lang;
  }

  // The drawing area in CSS pixels; the canvas holds its device pixels at
  // the ratio the figure is drawn at (the screen's, a whole number), so that
  // it is as sharp as the desktop's on a scaled screen.
  const areaWidth = canvas.width, areaHeight = canvas.height;
  function drawFigure() {
    const ratio = page.figureRatio(window.devicePixelRatio || 1);
    const at = page.figure(areaWidth, areaHeight, ratio);
    if (!at)
      return false;
    if (canvas.width !== areaWidth * ratio || canvas.height !== areaHeight * ratio) {
      canvas.width = areaWidth * ratio;
      canvas.height = areaHeight * ratio;
    }
    // Printed at true size: one unit of length is one centimetre, so the
    // area's pixels at the scale of this drawing.
    canvas.style.setProperty('--print-width', `${areaWidth / page.scale()}cm`);
    canvas.style.setProperty('--print-height', `${areaHeight / page.scale()}cm`);
    const size = canvas.width * canvas.height * 4;
    const pixels = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, at, size).slice(),
                                 canvas.width, canvas.height);
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    return true;
  }

  let lastAnnounced = 0;
  function announceValues(calm) {
    const now = performance.now();
    if (calm && now - lastAnnounced < 1000)
      return;
    lastAnnounced = now;
    const rows = ['Label3', 'Label4', 'Label5', 'Label6', 'Label7', 'Label8', 'Label9'];
    // The values in words, as the desktop gives them to a voice ("4 Komma 6
    // 1 5", not "4.615", which a voice's symbol tables may read as 4615);
    // the labels keep showing the number texts.
    const words = rows.map((id, i) => `${readText($(id))} ${page.spoken(values[i].textContent)}`).join(', ');
    // The same results once more (Return again) are a change all the same:
    // a no-break space after them, or none, in turn.
    announce.textContent = announce.textContent === words ? words + '\u00a0' : words;
  }

  function showReport(message) {
    if (report.open)
      return;
    // The last results are not read again when the page comes back from
    // the report.
    announce.textContent = '';
    const back = document.activeElement;
    reportText.textContent = message;
    report.addEventListener('close', () => { if (back && back.focus) back.focus(); }, { once: true });
    report.showModal();
    $('reportOk').focus();
  }

  // One of the window's events: the engine says whether it recalculates.
  function handle(name) {
    readInputs();
    if (!page.handle(name))
      return;
    edit1.value = page.leg(0);
    edit2.value = page.leg(1);
    values.forEach((label, i) => { label.textContent = page.shown(i); });
    if (page.ok())
      drawFigure();
    // The words of a failed recalculation at once; while the animation runs,
    // at most once a second.
    if (!page.ok() || calmNow('figure'))
      describeFigure();
    if (!page.ok()) {
      if (page.report())
        showReport(page.message());
      return;
    }
    announceValues(page.animating());
  }

  // Writes a caption into an element. A Russian caption is shown in the
  // display font's codes and given to assistive technology in the Cyrillic
  // letters the font shows.
  function setCaption(element, codes, russian) {
    element.classList.toggle('russian', russian);
    if (!russian) {
      element.textContent = codes;
      return;
    }
    const shown = document.createElement('span');
    shown.setAttribute('aria-hidden', 'true');
    shown.textContent = codes;
    const read = document.createElement('span');
    read.className = 'visually-hidden';
    read.textContent = page.reading(codes);
    element.replaceChildren(shown, read);
  }

  // A caption as assistive technology reads it: without the display font's
  // codes, which are hidden from it.
  const readText = (element) => Array.from(element.childNodes)
    .filter((node) => !(node.nodeType === Node.ELEMENT_NODE && node.getAttribute('aria-hidden') === 'true'))
    .map((node) => node.textContent).join('');

  // A language's captions, as the language switch applies them.
  function applyLanguage(index) {
    const caption = (which) => page.caption(index, which);
    const russian = caption('fontFamily') === 'Kovrex7t';
    const set = (element, which) => setCaption(element, caption(which), russian);
    set($('Panel2'), 'panel2');
    set($('Panel3'), 'panel3');
    for (let n = 0; n <= 9; ++n)
      set($('Label' + n), 'label' + n);
    set($('RadioGroup1Caption'), 'radioGroup');
    radios.forEach((radio, n) => set(radio.nextElementSibling, 'item' + n));
    set($('CheckBox1Caption'), 'checkBox');
    set(button1, 'button1');
    set(button2, 'button2');
    document.documentElement.lang = codes[index] ?? 'de';
    figureTexts();
    describeFigure();
    nameScale();
  }

  // Calm for assistive technology while the animation runs: what a screen
  // reader is told of (the results, the figure's name and description)
  // changes at most once a second, and the value labels, which change with
  // every step, are left out of its tree until the animation stops (the
  // results come through the announcement). Else the flood of changes, 40 a
  // second, makes a screen reader drop the announcements themselves.
  const calmed = {};
  function calmNow(what) {
    const now = performance.now();
    if (page.animating() && now - (calmed[what] ?? -Infinity) < 1000)
      return false;
    calmed[what] = now;
    return true;
  }
  function calmValues(running) {
    for (const label of values) {
      if (running)
        label.setAttribute('aria-hidden', 'true');
      else
        label.removeAttribute('aria-hidden');
    }
  }

  // The scale's field named by its caption, a ratio's colon at its end as
  // the word, as on the desktop ("Maßstab 1:" before the value 40 is
  // "Maßstab 1 zu", which a voice reads "Maßstab 1 zu 40", not "1
  // Doppelpunkt 40").
  function nameScale() {
    const caption = readText($('Label0')).trim();
    if (caption.endsWith(':'))
      edit3.setAttribute('aria-label', pageText('%1 to', [caption.slice(0, -1).trim()]));
    else
      edit3.removeAttribute('aria-label');
  }
  nameScale();

  // Return in a leg's field calculates, as a click on the button does
  // (typing alone changes nothing).
  for (const edit of [edit1, edit2]) {
    edit.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing)
        return;
      event.preventDefault();
      button1.click();
    });
  }

  let timer = 0;
  function tick() {
    if (report.open)
      return;  // held back while the report is open
    handle('tick');
  }

  button1.addEventListener('click', () => handle('calculate'));
  check.addEventListener('change', () => handle('legTheorem'));
  edit3.addEventListener('input', () => handle('scale'));
  // The up-down: its arrows (a tap or a click) and the up and down arrow
  // keys in the field step the scale by 1 within 5 to 100, no wrapping; the
  // new value is written into the field, whose change recalculates.
  function stepScale(by) {
    const next = Math.min(scaleMax, Math.max(scaleMin, readScale() + by));
    if (String(next) === edit3.value)
      return;
    edit3.value = String(next);
    handle('scale');
  }
  edit3.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      stepScale(event.key === 'ArrowUp' ? 1 : -1);
    }
  });
  for (const [id, by] of [['UpDown1Up', 1], ['UpDown1Down', -1]]) {
    $(id).addEventListener('click', () => stepScale(by));
    // The focus stays where it was (in the field, as with the desktop's arrows).
    $(id).addEventListener('mousedown', (event) => event.preventDefault());
  }
  edit1.addEventListener('input', () => handle('legTyped'));
  edit2.addEventListener('input', () => handle('legTyped'));
  radios.forEach((radio) => radio.addEventListener('change', () => {
    page.setLanguage(Number(radio.value));
    handle('language');
    applyLanguage(page.language());
  }));
  button2.addEventListener('click', () => {
    page.setAnimating(!page.animating());
    calmValues(page.animating());
    handle('animation');
    if (page.animating()) {
      setCaption(button2, page.runningCaption(), button2.classList.contains('russian'));
      timer = setInterval(tick, 25);
    } else {
      clearInterval(timer);
      applyLanguage(page.language());
      announceValues(false);  // where it stopped
    }
  });

  // The figure as a file: PNG, its pixels as shown; SVG, the module's
  // document, the desktop's for the same values; printed through the
  // browser at true size (style.css's print medium).
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  }
  savePng.addEventListener('click', () => {
    canvas.toBlob((blob) => {
      if (blob)
        download(blob, 'rechtwinkliges-zuvazaz.png');
    }, 'image/png');
  });
  saveSvg.addEventListener('click', () => {
    const svg = page.figureSvg(codes[page.language()] ?? 'de');
    if (svg)
      download(new Blob([svg], { type: 'image/svg+xml' }), 'rechtwinkliges-zuvazaz.svg');
  });
  // The figure onto the clipboard as a PNG image where the browser allows
  // it; where not, the page says so and points to saving.
  copyFigure.addEventListener('click', async () => {
    figureStatus.textContent = '';
    try {
      if (!navigator.clipboard?.write || typeof ClipboardItem === 'undefined')
        throw new Error('no clipboard for images');
      const png = new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(blob) : reject()), 'image/png'));
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
      figureStatus.textContent = pageText('Figure copied.');
    } catch {
      figureStatus.textContent = pageText('This browser does not let the page copy the figure. Save it with “Save figure as…” instead.');
    }
  });
  printFigure.addEventListener('click', () => window.print());

  // A new device pixel ratio (the browser's zoom, the window moved to
  // another screen) repaints the drawing area at it, as the desktop
  // repaints. Browsers tell through a media query on the ratio and through
  // the window's resize event.
  function ratioChanged() {
    if (page.figureRatio(window.devicePixelRatio || 1) * areaWidth !== canvas.width)
      handle('paint');
  }
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      ratioChanged();
      watchRatio();
    }, { once: true });
  }
  watchRatio();
  window.addEventListener('resize', ratioChanged);

  // The drawing area's first paint.
  figureTexts();
  handle('paint');
  document.body.dataset.ready = 'true';
})();

// Offline after the first visit: the site's files kept by the service worker
// (not for the page in one file, opened from a disk).
if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
  navigator.serviceWorker.register('sw.js');
