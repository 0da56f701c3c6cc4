//# allFunctionsCalledOnLoad
// (The line above has Chrome compile every function here as the script loads, mostly off the
// main thread, rather than each on its first call in the first frames.)
// The page side of the web backend: the canvas and its size, drawing the engine's draw
// list with Canvas 2D, the back action, Web Audio, localStorage, the wake lock, and the
// hooks the tests read. The wasm calls in through the global SlideLabWeb.
'use strict';

(function () {
  performance.mark('slidelab:runtime');
  const canvas = document.getElementById('canvas');
  // Made when the game first measures the screen, not as this script runs, which is on the
  // page's path to receiving the game's code.
  let ctx = null;
  const FONT = '"DejaVu Sans", sans-serif';
  const warned = new Set();

  // Said once per subject, then quiet: a missing file must not flood the console.
  function warnOnce(subject, text) {
    if (warned.has(subject)) return;
    warned.add(subject);
    console.warn('Slide Lab: ' + text);
  }

  // ---------------------------------------------------------------------------------------
  // The screen: the canvas fills the page at the device's pixel ratio.

  const insetProbe = document.getElementById('safe-area');
  const screenState = { width: 1, height: 1, safe: [0, 0, 1, 1], orientation: 0 };
  let measured = false;  // cleared when the page changes size
  let canvasReset = true;  // its pixels are gone: the next frame is drawn whatever it holds

  function measure() {
    const ratio = window.devicePixelRatio || 1;
    const cssWidth = window.innerWidth;
    const cssHeight = window.innerHeight;
    const width = Math.max(1, Math.round(cssWidth * ratio));
    const height = Math.max(1, Math.round(cssHeight * ratio));
    const style = getComputedStyle(insetProbe);
    const inset = (side) => (parseFloat(style['padding' + side]) || 0) * ratio;
    const top = inset('Top');
    const right = inset('Right');
    const bottom = inset('Bottom');
    const left = inset('Left');
    screenState.width = width;
    screenState.height = height;
    // Pixels from the bottom-left corner, as the engine counts them.
    screenState.safe = [Math.round(left), Math.round(bottom),
      Math.max(0, Math.round(width - left - right)), Math.max(0, Math.round(height - top - bottom))];
    const type = (screen.orientation && screen.orientation.type) || '';
    if (width > height) {
      screenState.orientation = type === 'landscape-secondary' ? 3 : 2;
    } else {
      screenState.orientation = type === 'portrait-secondary' ? 1 : 0;
    }
    measured = true;
  }
  // The canvas takes the measured size only when a frame is drawn on it: an opaque canvas
  // starts black, and until the first whole frame the page's background shows instead.
  function fitCanvas() {
    if (!ctx) ctx = canvas.getContext('2d', { alpha: false });
    if (canvas.width !== screenState.width || canvas.height !== screenState.height) {
      canvas.width = screenState.width;
      canvas.height = screenState.height;
      contextFont = '';  // the canvas's state starts afresh
      canvasReset = true;
      largestBitmap = 0;
    }
  }
  const remeasure = () => { measured = false; };
  window.addEventListener('resize', remeasure);
  window.addEventListener('orientationchange', remeasure);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', remeasure);

  // ---------------------------------------------------------------------------------------
  // Sprites: each rasterised at build time at the size a phone draws it and packed with the
  // rest of a scene's into one atlas per scene (atlases/SCENE.webp; the few no scene draws at
  // its start as pictures/NAME.webp), and, for a screen that draws one larger, the SVG art,
  // all of it in one file (sprites.json, fetched only then). The first scene's atlas is
  // fetched as this script starts, beside the game's code; the service worker's install, once
  // the first frame is shown, has fetched the rest by the time a later scene asks. Each is
  // made once per size and tint into an ImageBitmap, which the canvas draws without scaling
  // or copying.

  // A sprite drawn more than a tenth larger than its picture comes from the SVG instead,
  // but for the smooth ones (bands, ramps, gradient backdrops; the build lists them here),
  // whose small picture serves at any size.
  const LARGER_THAN_PICTURE = 1.1;
  const ANY_SIZE = new Set([/* @ANY_SIZE@ */]);
  const sprites = [];
  const failedText = (error) => String(error && error.message || error);
  const fetchOk = (url) => fetch(url, { credentials: 'same-origin' }).then((response) => {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return response;
  });
  let spriteTexts = null;
  function spriteBundle() {
    if (!spriteTexts) {
      spriteTexts = fetchOk('sprites.json').then((response) => response.json()).catch((error) => {
        warnOnce('sprites', 'the pictures\' SVG did not load (' + failedText(error) + '); the pictures serve as they are');
        return {};
      });
    }
    return spriteTexts;
  }
  // An image of the blob, or null. (Chrome makes no ImageBitmap of an SVG.)
  function decode(blob) {
    if (window.createImageBitmap && blob.type !== 'image/svg+xml') return createImageBitmap(blob).catch(() => null);
    return new Promise((resolve) => {
      const element = new Image();
      const url = URL.createObjectURL(blob);
      element.onload = () => { URL.revokeObjectURL(url); resolve(element); };
      element.onerror = () => { URL.revokeObjectURL(url); resolve(null); };
      element.src = url;
    });
  }
  const pictureHere = (url) => fetchOk(url).then((response) => response.blob()).then(decode, () => null);
  // The pictures are fetched and decoded by a worker of this page, where it can have one: a
  // fetch costs the page's own thread milliseconds on a slow phone, and a scene asks for a
  // dozen at once. The worker is made from this text, so that it starts without a download;
  // what it cannot have (offline, where it cannot reach the service worker's copy) the page
  // fetches itself.
  function pictureWorkerMain() {
    const blobOf = (url) => fetch(url, { credentials: 'same-origin' }).then((response) => {
      if (!response.ok) throw new Error(response.status);
      return response.blob();
    });
    onmessage = (message) => {
      const { urls, atlas } = message.data;
      for (const url of urls || []) {
        blobOf(url).then((blob) => createImageBitmap(blob)).then(
          (bitmap) => postMessage({ url, bitmap }, [bitmap]),
          () => postMessage({ url, bitmap: null }));
      }
      if (!atlas) return;
      const names = Object.keys(atlas.sprites);
      blobOf(atlas.url).then((blob) => createImageBitmap(blob)).then((sheet) =>
        Promise.all(names.map((name) => createImageBitmap(sheet, ...atlas.sprites[name]))).then((images) => {
          sheet.close();
          postMessage({ atlas: atlas.url, names, images }, images);
        })).catch(() => postMessage({ atlas: atlas.url, names: null, images: null }));
    };
  }
  // The build's atlases: [{ scene, file, sprites: { name: [x, y, w, h] } }], and the atlas
  // of the scene each start index shows (-1: none).
  const ATLASES = /* @ATLASES@ */ null || { atlases: [], start: [] };
  const atlasLoads = new Map();  // atlas index -> promise of a Map of name -> its image
  const picturesAsked = [];  // { file, at }: each atlas or picture of its own asked for; for tests
  const atlasWaiters = new Map();  // url -> resolve, while the worker has it
  let atlasMarked = false;  // the first one in is marked, for the benchmark
  // One request and one decode for the atlas, then each picture cut out of it (an
  // ImageBitmap of its own, drawn as a single picture is), all by the picture worker, made
  // now if it is not yet: the first atlas is asked for while the page's thread is busy
  // starting the game, and the worker has its pictures ready when the game asks. A failed
  // one yields no pictures: their sprites come from the SVG.
  function loadAtlas(index) {
    let load = atlasLoads.get(index);
    if (load) return load;
    const atlas = ATLASES.atlases[index];
    const url = new URL(atlas.file, location.href).href;
    picturesAsked.push({ file: atlas.file, at: performance.now() });
    if (pictureWorker === undefined) pictureWorker = startPictureWorker();
    const cutOut = pictureWorker
      ? new Promise((resolve) => {
        atlasWaiters.set(url, resolve);
        pictureWorker.postMessage({ atlas: { url, sprites: atlas.sprites } });
      })
      : Promise.resolve(null);
    load = cutOut.then((images) => images || atlasHere(url, atlas.sprites)).then((images) => {
      if (!atlasMarked && images.size > 0) mark('atlas');
      atlasMarked = atlasMarked || images.size > 0;
      return images;
    });
    atlasLoads.set(index, load);
    return load;
  }
  // The same on the page's thread, where there is no worker (or it failed).
  function atlasHere(url, sprites) {
    return fetchOk(url).then((response) => response.blob()).then(decode).then((sheet) => {
      if (!sheet) return new Map();
      const names = Object.keys(sprites);
      return Promise.all(names.map((name) => cut(sheet, ...sprites[name]))).then((images) => {
        if (sheet.close) sheet.close();
        return new Map(names.map((name, i) => [name, images[i]]));
      });
    }).catch(() => new Map());
  }
  function cut(sheet, x, y, w, h) {
    if (window.createImageBitmap) return createImageBitmap(sheet, x, y, w, h).catch(() => null);
    const part = document.createElement('canvas');
    part.width = w;
    part.height = h;
    part.getContext('2d').drawImage(sheet, x, y, w, h, 0, 0, w, h);
    return Promise.resolve(part);
  }
  // The atlas to take a sprite from: one already asked for that holds it, else the first that
  // does (-1: none, a picture of its own).
  function atlasHolding(name) {
    let first = -1;
    for (let i = 0; i < ATLASES.atlases.length; ++i) {
      if (!Object.prototype.hasOwnProperty.call(ATLASES.atlases[i].sprites, name)) continue;
      if (atlasLoads.has(i)) return i;
      if (first < 0) first = i;
    }
    return first;
  }
  const pictures = new Map();  // url -> promise of its image, or null
  const pictureWaiters = new Map();  // url -> resolve, while the worker has it
  let pictureBatch = [];
  // Made when the first picture or atlas is asked for.
  let pictureWorker;
  function startPictureWorker() {
    if (typeof Worker !== 'function' || !window.createImageBitmap) return null;
    try {
      const source = '(' + pictureWorkerMain.toString() + ')()';
      const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
      worker.onerror = (event) => {
        event.preventDefault();
        // A worker that cannot run leaves its atlases to the page.
        for (const resolve of atlasWaiters.values()) resolve(null);
        atlasWaiters.clear();
      };
      worker.onmessage = (message) => {
        if (message.data.atlas) {
          const { atlas, names, images } = message.data;
          const resolve = atlasWaiters.get(atlas);
          atlasWaiters.delete(atlas);
          if (resolve) resolve(names && new Map(names.map((name, i) => [name, images[i]])));
          return;
        }
        const { url, bitmap } = message.data;
        const resolve = pictureWaiters.get(url);
        pictureWaiters.delete(url);
        if (resolve) resolve(bitmap || pictureHere(url));
      };
      return worker;
    } catch (error) {
      return null;
    }
  }
  function pictureOf(name) {
    const atlas = atlasHolding(name);
    if (atlas >= 0) return loadAtlas(atlas).then((images) => images.get(name) || null);
    picturesAsked.push({ file: 'pictures/' + name + '.webp', at: performance.now() });
    if (pictureWorker === undefined) pictureWorker = startPictureWorker();
    const url = new URL('pictures/' + encodeURIComponent(name) + '.webp', location.href).href;
    let picture = pictures.get(url);
    if (picture) return picture;
    if (!pictureWorker) {
      picture = pictureHere(url);
    } else {
      // The ones asked for in one go are handed over in one message.
      if (pictureBatch.length === 0) {
        Promise.resolve().then(() => {
          const batch = pictureBatch;
          pictureBatch = [];
          pictureWorker.postMessage({ urls: batch });
        });
      }
      pictureBatch.push(url);
      picture = new Promise((resolve) => { pictureWaiters.set(url, resolve); });
    }
    pictures.set(url, picture);
    return picture;
  }
  const vectorOf = (name) => spriteBundle().then((texts) => {
    const svg = Object.prototype.hasOwnProperty.call(texts, name) ? texts[name] : null;
    return typeof svg === 'string' ? decode(new Blob([svg], { type: 'image/svg+xml' })) : null;
  });

  // Each of a sprite's two sources: null until asked for, then 'loading', then its image or
  // false when it cannot be had.
  function load(sprite, source, from) {
    if (sprite[source] !== null) return;
    sprite[source] = 'loading';
    from(sprite.name).then((image) => {
      sprite[source] = image || false;
      spritesChanged = true;
      if (sprite.failed()) warnOnce('sprite:' + sprite.name, 'the picture "' + sprite.name + '" did not load; it is left out');
      else if (!image && source === 'picture') load(sprite, 'vector', vectorOf);
    });
  }
  const isImage = (source) => source !== null && typeof source === 'object';
  // The image to draw the sprite from at w x h pixels: its picture, unless it is drawn larger
  // than that, then the SVG; null while the one it needs is still loading (asked for here).
  function sourceFor(sprite, w, h) {
    const picture = sprite.picture;
    const fits = isImage(picture) && (ANY_SIZE.has(sprite.name) ||
      (w <= picture.width * LARGER_THAN_PICTURE && h <= picture.height * LARGER_THAN_PICTURE));
    if (fits) return picture;
    if (picture === 'loading') return null;
    if (isImage(sprite.vector)) return sprite.vector;
    load(sprite, 'vector', vectorOf);
    // Without its SVG, the picture is the best there is.
    if (sprite.vector === false) return isImage(picture) ? picture : null;
    return null;
  }

  let cachedBitmaps = 0;
  const MAX_BITMAPS = 600;
  // A sprite larger than the canvas that shows less than this share of itself is rasterised
  // only where it shows (a backdrop covering a screen of another shape, a band across the
  // widest screens). Smaller ones, such as a window sliding in, keep their bitmap instead of
  // being cut anew each frame.
  const PART_ONLY_BELOW = 0.5;
  const PARTS_PER_SPRITE = 4;
  let largestBitmap = 0;  // pixels, since the canvas last changed size; for tests
  let spritesChanged = false;  // a picture arrived: the next frame is drawn even if unchanged
  // The texts' font: until it is in, a frame with text is held back like one with a
  // picture missing.
  let fontReady = !document.fonts;
  if (document.fonts) {
    Promise.all([document.fonts.load('16px ' + FONT), document.fonts.load('bold 16px ' + FONT)])
      .catch(() => {}).then(() => { fontReady = true; spritesChanged = true; });
  }

  function registerSprite(id, name, width, height) {
    const sprite = {
      name, width, height, picture: null, vector: null, sizes: new Map(), parts: new Map(), scaling: new Set(),
      ready: () => isImage(sprite.picture) || isImage(sprite.vector),
      failed: () => sprite.picture === false && sprite.vector === false,
    };
    sprites[id] = sprite;
    load(sprite, 'picture', pictureOf);
  }

  function forgetBitmaps() {
    for (const sprite of sprites) {
      if (!sprite) continue;
      for (const entry of sprite.sizes.values()) if (entry.source.close) entry.source.close();
      for (const entry of sprite.parts.values()) if (entry.source.close) entry.source.close();
      sprite.sizes.clear();
      sprite.parts.clear();
    }
    cachedBitmaps = 0;
  }

  // The sprite drawn at w x h pixels and tinted, or of that only the part from (px, py), pw x ph.
  function rasterise(source, w, h, px, py, pw, ph, tint, r, g, b) {
    const canvas = document.createElement('canvas');
    canvas.width = pw;
    canvas.height = ph;
    const c = canvas.getContext('2d');
    c.drawImage(source, -px, -py, w, h);
    if (tint !== 0xffffff) {
      // Multiply by the tint, keeping the picture's own alpha.
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = colour(r, g, b);
      c.fillRect(0, 0, pw, ph);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(source, -px, -py, w, h);
    }
    largestBitmap = Math.max(largestBitmap, pw * ph);
    return canvas;
  }

  // Until the bitmap is made the canvas serves; drawing a canvas copies it each time.
  function toBitmap(entry, stillThere) {
    if (!window.createImageBitmap) return;
    createImageBitmap(entry.source).then((bitmap) => {
      if (stillThere()) entry.source = bitmap; else bitmap.close();
    }, () => {});
  }

  // Numbers for keys (12 bits per side, 24 of colour): no string made per sprite per frame.
  function bitmapFor(sprite, source, w, h, r, g, b) {
    const tint = colourKey(r, g, b);
    const key = (Math.min(w, 4095) * 4096 + Math.min(h, 4095)) * 16777216 + tint;
    let entry = sprite.sizes.get(key);
    if (entry) return entry.source;
    const canvas = rasterise(source, w, h, 0, 0, w, h, tint, r, g, b);
    if (cachedBitmaps >= MAX_BITMAPS) forgetBitmaps();
    entry = { source: canvas };
    sprite.sizes.set(key, entry);
    ++cachedBitmaps;
    toBitmap(entry, () => sprite.sizes.get(key) === entry);
    return canvas;
  }

  // An untinted picture at w x h: scaled as it is drawn until a copy at that size, made when
  // the page is idle, can be drawn instead (a scene's first frame makes no copies). One larger
  // than the canvas is always drawn scaled.
  function scaledPicture(sprite, w, h) {
    const key = (Math.min(w, 4095) * 4096 + Math.min(h, 4095)) * 16777216 + 0xffffff;
    const entry = sprite.sizes.get(key);
    if (entry) return entry.source;
    if (w * h <= canvas.width * canvas.height && !sprite.scaling.has(key)) {
      sprite.scaling.add(key);
      whenIdle(() => {
        sprite.scaling.delete(key);
        if (isImage(sprite.picture)) bitmapFor(sprite, sprite.picture, w, h, 1, 1, 1);
      });
    }
    return sprite.picture;
  }

  // A few parts per sprite, the oldest dropped first.
  function partFor(sprite, source, w, h, px, py, pw, ph, r, g, b) {
    const tint = colourKey(r, g, b);
    const key = w + 'x' + h + '+' + px + '+' + py + ':' + pw + 'x' + ph + '#' + tint;
    let entry = sprite.parts.get(key);
    if (entry) return entry.source;
    const canvas = rasterise(source, w, h, px, py, pw, ph, tint, r, g, b);
    if (sprite.parts.size >= PARTS_PER_SPRITE) {
      const [oldest, dropped] = sprite.parts.entries().next().value;
      if (dropped.source.close) dropped.source.close();
      sprite.parts.delete(oldest);
    }
    entry = { source: canvas };
    sprite.parts.set(key, entry);
    toBitmap(entry, () => sprite.parts.get(key) === entry);
    return canvas;
  }

  // ---------------------------------------------------------------------------------------
  // Text: DejaVu Sans, wrapped to its box, rich-text tags left out.

  const decoder = new TextDecoder();
  const TAG = /<\/?(b|i|color|size|material|quad|u|s|sup|sub|mark|br)(=[^>]*)?>/gi;
  let contextFont = '';  // what ctx.font was last set to; a resize of the canvas resets it

  function wrap(text, width) {
    const lines = [];
    for (const paragraph of text.split('\n')) {
      const words = paragraph.split(' ');
      let line = '';
      for (const word of words) {
        const candidate = line ? line + ' ' + word : word;
        if (line && ctx.measureText(candidate).width > width) {
          lines.push(line);
          line = word;
        } else {
          line = candidate;
        }
      }
      lines.push(line);
    }
    return lines;
  }

  // Setting the context's font costs a parse, so it is set only when it changes.
  function useFont(font) {
    if (contextFont !== font) {
      ctx.font = font;
      contextFont = font;
    }
  }

  // The label's font, lines and their widths are kept with its text while the size and box
  // width stay.
  function layoutText(label, w, size, bold) {
    if (label.size !== size || label.bold !== bold) {
      label.size = size;
      label.bold = bold;
      label.font = (bold ? 'bold ' : '') + size + 'px ' + FONT;
      label.lines = null;
    }
    if (!label.lines || label.width !== w) {
      useFont(label.font);
      label.lines = wrap(label.text, w);
      label.widths = label.lines.map((line) => ctx.measureText(line).width);
      label.width = w;
    }
  }

  // The context's transform for a placement in device pixels.
  function place(a, b, c, d, e, f) {
    ctx.setTransform(a, b, c, d, e, f);
  }

  function drawText(label, x0, y0, ux, uy, vx, vy, w, h, size, bold, alignment) {
    if (size <= 0 || w <= 0) return;
    place(ux / w, uy / w, vx / h, vy / h, x0, y0);
    layoutText(label, w, size, bold);
    useFont(label.font);
    const lines = label.lines;
    const lineHeight = size * 1.2;
    const column = alignment % 3;
    const row = Math.floor(alignment / 3);
    const block = lines.length * lineHeight;
    let y = row === 0 ? 0 : row === 1 ? (h - block) / 2 : h - block;
    ctx.textAlign = column === 0 ? 'left' : column === 1 ? 'center' : 'right';
    const x = column === 0 ? 0 : column === 1 ? w / 2 : w;
    for (const line of lines) {
      ctx.fillText(line, x, y + lineHeight / 2);
      y += lineHeight;
    }
  }

  // ---------------------------------------------------------------------------------------
  // The draw list: 16 four-byte slots per item (see web_platform.cpp).

  function colourKey(r, g, b) {
    const byte = (v) => Math.max(0, Math.min(255, Math.round(v * 255)));
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
  }
  // Colour strings made once per colour, so that a frame makes no garbage for them.
  const colours = new Map();
  function colour(r, g, b) {
    const key = colourKey(r, g, b);
    let text = colours.get(key);
    if (text === undefined) {
      text = '#' + (0x1000000 + key).toString(16).slice(1);
      if (colours.size > 4096) colours.clear();
      colours.set(key, text);
    }
    return text;
  }
  // Labels by where their bytes are, decoded again only when the bytes change.
  const labels = new Map();
  function labelAt(heapU8, start, length) {
    let label = labels.get(start);
    if (label && label.bytes.length === length) {
      const bytes = label.bytes;
      let same = true;
      for (let i = 0; i < length; ++i) {
        if (bytes[i] !== heapU8[start + i]) { same = false; break; }
      }
      if (same) return label;
    }
    const bytes = heapU8.slice(start, start + length);
    label = { bytes, text: decoder.decode(bytes).replace(TAG, ''), size: 0, bold: 0, font: '', width: -1, lines: null, widths: null };
    if (labels.size > 512) labels.clear();
    labels.set(start, label);
    return label;
  }

  // Texts laid out before the font arrived are laid out and drawn again with it.
  if (document.fonts) {
    document.fonts.addEventListener('loadingdone', () => {
      for (const label of labels.values()) label.lines = null;
      canvasReset = true;
    });
  }

  // The last frame's list. A frame that is the same again is not drawn again; one where only
  // a few items changed (a character sliding, a count) is drawn again only where they were
  // and are, since filling the whole phone-sized canvas costs milliseconds.
  let previous = new Int32Array(0);
  let previousF = new Float32Array(0);
  let previousCount = -1;
  let previousLabels = [];
  let labelsNow = [];
  let lastPresentMs = 0;
  // A frame whose pictures or font are not all in is not drawn: the canvas keeps the last
  // whole frame (or the page's background) until they are, but no longer than this.
  const HOLD_AT_MOST_MS = 3000;
  let heldSince = -1;
  // What present() made of this frame: 'drawn' whole, 'same' as the one before, 'held'
  // back, or 'draft' (drawn with pictures still missing, once held too long).
  let outcome = 'same';
  let canvasWhole = false;  // the canvas shows a frame with everything in it
  let draftFrames = 0;

  // Whether an item of the list still waits for its picture, or a text for its font.
  function waitsForSomething(heap32, heapF32, base, count) {
    let waits = false;
    for (let i = 0; i < count; ++i) {
      const p = base + i * 16;
      const kind = heap32[p];
      if (kind === 1 && !fontReady) waits = true;
      if (kind !== 0) continue;
      const sprite = sprites[heap32[p + 1]];
      const [bw, bh] = pixelSize(heapF32, p);
      // Each one asked for at once, not one per frame.
      if (sprite && bw > 0 && !sourceFor(sprite, bw, bh) && !sprite.failed()) waits = true;
    }
    return waits;
  }
  // The pixels a sprite item's bitmap has, or [0, 0] for one too small to draw.
  const size = [0, 0];
  function pixelSize(heapF32, p) {
    const w = Math.hypot(heapF32[p + 7] - heapF32[p + 5], heapF32[p + 8] - heapF32[p + 6]);
    const h = Math.hypot(heapF32[p + 9] - heapF32[p + 5], heapF32[p + 10] - heapF32[p + 6]);
    size[0] = w < 0.5 || h < 0.5 ? 0 : Math.max(1, Math.round(w));
    size[1] = w < 0.5 || h < 0.5 ? 0 : Math.max(1, Math.round(h));
    return size;
  }
  // Redrawing a part bigger than this share of the canvas is no cheaper than the whole.
  const MAX_PARTIAL = 0.5;

  function keep(heap32, base, count, background) {
    const words = count * 16;
    if (previous.length < words + 1) {
      previous = new Int32Array(Math.max(words + 1, previous.length * 2));
      previousF = new Float32Array(previous.buffer);
    }
    previous.set(heap32.subarray(base, base + words));
    previous[words] = background;
    previousCount = count;
    const labels = previousLabels;
    previousLabels = labelsNow;
    labelsNow = labels;
  }

  // The canvas box an item covers, grown by what its drawing may spill (anti-aliased edges,
  // text lines beyond the box), into box[0..3] as left, top, right, bottom.
  const itemBox = [0, 0, 0, 0];
  // The box of the parallelogram at (x0, y0) with edges (ax, ay) and (bx, by), grown by margin.
  function parallelogramBox(x0, y0, ax, ay, bx, by, margin) {
    const x1 = x0 + ax, y1 = y0 + ay;
    const x2 = x0 + bx, y2 = y0 + by;
    const x3 = x1 + bx, y3 = y1 + by;
    itemBox[0] = Math.min(x0, x1, x2, x3) - margin;
    itemBox[1] = Math.min(y0, y1, y2, y3) - margin;
    itemBox[2] = Math.max(x0, x1, x2, x3) + margin;
    itemBox[3] = Math.max(y0, y1, y2, y3) + margin;
    return itemBox;
  }
  function boxOf(f32, p, kind) {
    const x0 = f32[p + 5], y0 = f32[p + 6];
    const ax = f32[p + 7] - x0, ay = f32[p + 8] - y0;
    const bx = f32[p + 9] - x0, by = f32[p + 10] - y0;
    const margin = kind === 1 ? 2 * Math.abs(f32[p + 15]) + Math.hypot(bx, by) + 2 : 2;
    return parallelogramBox(x0, y0, ax, ay, bx, by, margin);
  }

  // The canvas box the lines of the text item at p cover as drawText draws them, or null when
  // the label's lines are not laid out for this item (then the item's box with a wide margin
  // serves).
  function textBox(label, f32, p, flags) {
    const x0 = f32[p + 5], y0 = f32[p + 6];
    const ux = f32[p + 7] - x0, uy = f32[p + 8] - y0;
    const vx = f32[p + 9] - x0, vy = f32[p + 10] - y0;
    const size = f32[p + 15];
    const w = Math.hypot(ux, uy);
    const h = Math.hypot(vx, vy);
    if (!label || !label.lines || size <= 0 || w <= 0 || h <= 0) return null;
    if (label.size !== size || label.bold !== (flags & 1) || label.width !== w) return null;
    const alignment = flags >> 1;
    const column = alignment % 3;
    const row = Math.floor(alignment / 3);
    const block = label.lines.length * size * 1.2;
    const top = row === 0 ? 0 : row === 1 ? (h - block) / 2 : h - block;
    let left = Infinity, right = -Infinity;
    for (const width of label.widths) {
      const start = column === 0 ? 0 : column === 1 ? (w - width) / 2 : w - width;
      left = Math.min(left, start);
      right = Math.max(right, start + width);
    }
    // Glyphs may reach a little past their advance and line.
    const pad = 0.3 * size + 2;
    left -= pad;
    right += pad;
    const up = top - pad, across = right - left, down = block + 2 * pad;
    return parallelogramBox(x0 + left * ux / w + up * vx / h, y0 + left * uy / w + up * vy / h,
      across * ux / w, across * uy / w, down * vx / h, down * vy / h, 0);
  }

  // The box of this frame's item i at p, its text laid out first.
  function currentBox(heap32, heapF32, p, i) {
    const kind = heap32[p];
    if (kind === 1 && labelsNow[i]) {
      const w = Math.hypot(heapF32[p + 7] - heapF32[p + 5], heapF32[p + 8] - heapF32[p + 6]);
      const size = heapF32[p + 15];
      if (size > 0 && w > 0) layoutText(labelsNow[i], w, size, heap32[p + 4] & 1);
      const box = textBox(labelsNow[i], heapF32, p, heap32[p + 4]);
      if (box) return box;
    }
    return boxOf(heapF32, p, kind);
  }

  // The box of the last frame's item at q, where it was drawn.
  function previousBox(q, i) {
    const kind = previous[q];
    return (kind === 1 && textBox(previousLabels[i], previousF, q, previous[q + 4])) || boxOf(previousF, q, kind);
  }

  const overlap = (a, b) => a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];
  function touchesAny(parts, box) {
    for (const part of parts) if (overlap(part, box)) return true;
    return false;
  }
  // Adds a copy of box to parts, merged with every part it overlaps (and so on, since the
  // grown part may reach others). Past a few parts they all become one.
  const MAX_PARTS = 4;
  function addPart(parts, box) {
    const grown = [box[0], box[1], box[2], box[3]];
    for (let i = 0; i < parts.length;) {
      const part = parts[i];
      if (!overlap(part, grown)) { ++i; continue; }
      grown[0] = Math.min(grown[0], part[0]);
      grown[1] = Math.min(grown[1], part[1]);
      grown[2] = Math.max(grown[2], part[2]);
      grown[3] = Math.max(grown[3], part[3]);
      parts.splice(i, 1);
      i = 0;
    }
    parts.push(grown);
    if (parts.length > MAX_PARTS) {
      const all = parts.reduce((a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])]);
      parts.length = 0;
      parts.push(all);
    }
  }

  function present(heap32, heapF32, heapU8, base, count, r, g, b) {
    const started = performance.now();
    if (!measured) measure();
    const waiting = waitsForSomething(heap32, heapF32, base, count);
    if (waiting) {
      if (heldSince < 0) heldSince = started;
      if (started - heldSince < HOLD_AT_MOST_MS) {
        outcome = 'held';
        lastPresentMs = performance.now() - started;
        return;
      }
    } else {
      heldSince = -1;
    }
    fitCanvas();
    if (showFirstFrame) mark('drawing');
    const background = colourKey(r, g, b);
    // Texts are read first: a label whose bytes changed makes its item new too.
    labelsNow.length = count;
    for (let i = 0; i < count; ++i) {
      const p = base + i * 16;
      labelsNow[i] = heap32[p] === 1 ? labelAt(heapU8, heap32[p + 2], heap32[p + 3]) : null;
    }
    let full = canvasReset || spritesChanged || count !== previousCount || previous[count * 16] !== background;
    // The parts to draw again, as boxes [left, top, right, bottom]: one per group of changed
    // items that overlap, so that a character sliding and a count at the screen's edge do not
    // make one box that spans the screen between them.
    const parts = [];
    if (!full) {
      for (let i = 0; i < count; ++i) {
        const p = base + i * 16;
        const q = i * 16;
        let same = labelsNow[i] === previousLabels[i];
        for (let k = 0; same && k < 16; ++k) same = heap32[p + k] === previous[q + k];
        if (same) continue;
        // The old box first: laying out the new text may change a label both share.
        addPart(parts, previousBox(q, i));
        addPart(parts, currentBox(heap32, heapF32, p, i));
      }
      let area = 0;
      for (let i = parts.length - 1; i >= 0; --i) {
        const part = parts[i];
        part[0] = Math.max(0, Math.floor(part[0]));
        part[1] = Math.max(0, Math.floor(part[1]));
        part[2] = Math.min(screenState.width, Math.ceil(part[2]));
        part[3] = Math.min(screenState.height, Math.ceil(part[3]));
        if (part[2] <= part[0] || part[3] <= part[1]) parts.splice(i, 1);
        else area += (part[2] - part[0]) * (part[3] - part[1]);
      }
      if (parts.length === 0) {
        keep(heap32, base, count, background);
        outcome = 'same';
        lastPresentMs = performance.now() - started;
        return;
      }
      full = area > MAX_PARTIAL * screenState.width * screenState.height;
    }
    spritesChanged = false;
    canvasReset = false;
    const fontBefore = contextFont;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = colour(r, g, b);
    if (full) {
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    } else {
      place(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      for (const part of parts) ctx.rect(part[0], part[1], part[2] - part[0], part[3] - part[1]);
      ctx.clip();
      for (const part of parts) ctx.fillRect(part[0], part[1], part[2] - part[0], part[3] - part[1]);
    }
    ctx.textBaseline = 'middle';
    let lacked = false;
    let kindOfText = false;
    for (let i = 0; i < count; ++i) {
      const p = base + i * 16;
      const kind = heap32[p];
      if (!full && !touchesAny(parts, currentBox(heap32, heapF32, p, i))) continue;
      const x0 = heapF32[p + 5];
      const y0 = heapF32[p + 6];
      const ux = heapF32[p + 7] - x0;
      const uy = heapF32[p + 8] - y0;
      const vx = heapF32[p + 9] - x0;
      const vy = heapF32[p + 10] - y0;
      const cr = heapF32[p + 11];
      const cg = heapF32[p + 12];
      const cb = heapF32[p + 13];
      const ca = heapF32[p + 14];
      if (ca <= 0) continue;
      const w = Math.hypot(ux, uy);
      const h = Math.hypot(vx, vy);
      ctx.globalAlpha = Math.min(1, ca);
      if (kind === 0) {
        const sprite = sprites[heap32[p + 1]];
        if (!sprite || w < 0.5 || h < 0.5) continue;
        const bw = Math.max(1, Math.round(w));
        const bh = Math.max(1, Math.round(h));
        const source = sourceFor(sprite, bw, bh);
        if (!source) {
          if (!sprite.failed()) lacked = true;
          continue;
        }
        place(ux / bw, uy / bw, vx / bh, vy / bh, x0, y0);
        if (source === sprite.picture && colourKey(cr, cg, cb) === 0xffffff) {
          ctx.drawImage(scaledPicture(sprite, bw, bh), 0, 0, bw, bh);
          continue;
        }
        if (uy === 0 && vx === 0 && ux > 0 && vy > 0 && bw * bh > canvas.width * canvas.height) {
          // The bitmap's columns and rows that fall on the canvas.
          const kx = ux / bw;
          const ky = vy / bh;
          const px = Math.max(0, Math.floor(-x0 / kx));
          const py = Math.max(0, Math.floor(-y0 / ky));
          const pw = Math.min(bw, Math.ceil((canvas.width - x0) / kx)) - px;
          const ph = Math.min(bh, Math.ceil((canvas.height - y0) / ky)) - py;
          if (pw <= 0 || ph <= 0) continue;
          if (pw * ph < PART_ONLY_BELOW * bw * bh) {
            ctx.drawImage(partFor(sprite, source, bw, bh, px, py, pw, ph, cr, cg, cb), px, py);
            continue;
          }
        }
        ctx.drawImage(bitmapFor(sprite, source, bw, bh, cr, cg, cb), 0, 0);
      } else if (kind === 1) {
        kindOfText = true;
        ctx.fillStyle = colour(cr, cg, cb);
        const flags = heap32[p + 4];
        drawText(labelsNow[i], x0, y0, ux, uy, vx, vy, w, h, heapF32[p + 15], flags & 1, flags >> 1);
      } else {
        place(1, 0, 0, 1, 0, 0);
        ctx.fillStyle = colour(cr, cg, cb);
        ctx.beginPath();
        ctx.moveTo(x0, y0);
        ctx.lineTo(x0 + ux, y0 + uy);
        ctx.lineTo(x0 + ux + vx, y0 + uy + vy);
        ctx.lineTo(x0 + vx, y0 + vy);
        ctx.closePath();
        ctx.fill();
      }
    }
    ctx.restore();
    contextFont = fontBefore;  // restore() put back the font set before save()
    keep(heap32, base, count, background);
    if (kindOfText && !fontReady) lacked = true;
    canvasWhole = !lacked && (full || canvasWhole);
    outcome = canvasWhole ? 'drawn' : 'draft';
    if (!canvasWhole) ++draftFrames;
    lastPresentMs = performance.now() - started;
  }

  // ---------------------------------------------------------------------------------------
  // The back action: a history entry of our own catches it, and is put back each time.

  let backPressed = false;
  let quitting = false;
  // Put in place once the first frame is shown: adding a history entry costs a slow phone's
  // main thread about 15 ms, and before that frame there is nothing to go back to the game from.
  // A reload finds its guard already in place.
  function guardBack() {
    if (!history.state || history.state.slidelab !== 'back-guard') history.pushState({ slidelab: 'back-guard' }, '');
  }
  window.addEventListener('popstate', () => {
    if (quitting) return;
    backPressed = true;
    history.pushState({ slidelab: 'back-guard' }, '');
  });
  window.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || event.key === 'Backspace') backPressed = true;
  });

  function quit() {
    quitting = true;
    audio.stopAll();
    keepAwake(false);
    // Leave the page the way the player came; where there is nowhere to go back to, say so.
    history.go(-2);
    setTimeout(() => {
      document.body.className = 'ended';
      document.getElementById('message').textContent =
        'Slide Lab has closed. Reload the page to play again.';
    }, 300);
  }

  // ---------------------------------------------------------------------------------------
  // Sound: Web Audio, unlocked by the first touch, paused while the page is hidden.

  const audio = (() => {
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    let context = null;
    let unlocked = false;
    let master = null;
    let musicGain = null;
    const buffers = new Map();  // name -> Promise<AudioBuffer|null>
    let loaded = 0;  // sounds decoded, for the test hook
    let musicName = '';
    let musicSource = null;
    let musicMuted = false;
    let musicGeneration = 0;

    function ensureContext() {
      if (context || !AudioContextClass) return context;
      context = new AudioContextClass();
      master = context.createGain();
      master.connect(context.destination);
      musicGain = context.createGain();
      musicGain.gain.value = musicMuted ? 0 : 1;
      musicGain.connect(master);
      return context;
    }

    // The site lists its sound files (audio/files.json), so only shipped files are asked for.
    // Of a name shipped as both, "<name>.ogg" comes first and "<name>.wav" is the fallback for a
    // browser that cannot decode Ogg Vorbis.
    let shipped = null;
    function shippedFiles() {
      if (!shipped) {
        shipped = fetch('audio/files.json')
          .then((response) => {
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            return response.json();
          })
          .then((files) => new Set(Array.isArray(files) ? files : []))
          .catch(() => null);  // no list: try both kinds
      }
      return shipped;
    }

    function load(name) {
      if (buffers.has(name)) return buffers.get(name);
      const decode = (file) => fetch('audio/' + encodeURIComponent(file))
        .then((response) => {
          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
          return response.arrayBuffer();
        })
        .then((data) => new Promise((resolve, reject) => context.decodeAudioData(data, resolve, reject)));
      const promise = shippedFiles().then((files) => {
        const candidates = [name + '.ogg', name + '.wav'].filter((file) => !files || files.has(file));
        if (candidates.length === 0) throw new Error('not shipped');
        return candidates.slice(1).reduce((attempt, file) => attempt.catch(() => decode(file)), decode(candidates[0]));
      }).then((buffer) => {
        ++loaded;
        return buffer;
      }).catch((error) => {
        warnOnce('sound:' + name, 'the sound "' + name + '" did not load (' + (error && error.message || error) + '); the game plays on without it');
        return null;
      });
      buffers.set(name, promise);
      return promise;
    }

    function startMusic() {
      if (!unlocked || !musicName || musicSource) return;
      const generation = ++musicGeneration;
      load(musicName).then((buffer) => {
        if (!buffer || generation !== musicGeneration || musicSource) return;
        musicSource = context.createBufferSource();
        musicSource.buffer = buffer;
        musicSource.loop = true;
        musicSource.connect(musicGain);
        musicSource.start();
      });
    }

    function stopMusicSource() {
      ++musicGeneration;
      if (musicSource) {
        try { musicSource.stop(); } catch (e) { /* already stopped */ }
        musicSource.disconnect();
        musicSource = null;
      }
    }

    function unlock() {
      if (unlocked || !ensureContext()) return;
      unlocked = true;
      if (!document.hidden) context.resume();
      startMusic();
    }
    for (const type of ['touchend', 'mouseup', 'keydown']) {
      window.addEventListener(type, unlock, { capture: true, passive: true });
    }
    document.addEventListener('visibilitychange', () => {
      if (!context || !unlocked) return;
      if (document.hidden) context.suspend(); else context.resume();
    });

    return {
      playSound(name, volume) {
        if (!unlocked || document.hidden) return;
        load(name).then((buffer) => {
          if (!buffer) return;
          const source = context.createBufferSource();
          source.buffer = buffer;
          const gain = context.createGain();
          gain.gain.value = volume;
          source.connect(gain).connect(master);
          source.start();
        });
      },
      playMusic(name) {
        if (name === musicName && (musicSource || !unlocked)) return;
        stopMusicSource();
        musicName = name;
        startMusic();
      },
      stopMusic() {
        stopMusicSource();
        musicName = '';
      },
      setMusicMuted(muted) {
        musicMuted = muted;
        if (musicGain) musicGain.gain.value = muted ? 0 : 1;
      },
      stopAll() {
        stopMusicSource();
        if (context) context.suspend();
      },
      state() {
        return { unlocked, music: musicName, playing: !!musicSource, muted: musicMuted,
          context: context ? context.state : 'none', loaded };
      },
    };
  })();

  // ---------------------------------------------------------------------------------------
  // The screen kept on while the board is shown, where the browser lets us.

  let wantAwake = false;
  let wakeLock = null;
  function keepAwake(awake) {
    wantAwake = awake;
    if (!awake) {
      if (wakeLock) wakeLock.release().catch(() => {});
      wakeLock = null;
      return;
    }
    if (wakeLock || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request('screen').then((lock) => {
      if (!wantAwake) { lock.release().catch(() => {}); return; }
      wakeLock = lock;
      lock.addEventListener('release', () => { if (wakeLock === lock) wakeLock = null; });
    }).catch((error) => warnOnce('wakelock', 'the screen may dim during play (' + error.message + ')'));
  }
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden && wantAwake) keepAwake(true);
  });

  // ---------------------------------------------------------------------------------------
  // Preferences in localStorage (see web_preferences.h).

  const TYPES_KEY = 'slidelab_pref_types';
  // The server's outbox and sign-in (see web_server_link.h) live beside the preferences
  // under keys of their own, which are none of the preferences'.
  const SERVER_PREFIX = 'slidelab_server_';
  const ours = (key) => key !== null && key !== TYPES_KEY && !key.startsWith(SERVER_PREFIX);
  const NUMBER = /^-?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?$/;
  // The index as stored, or, when it cannot be read, one rebuilt from the keys present
  // (each kind guessed from its text) together with what was found instead.
  function readIndex(storage) {
    const text = storage.getItem(TYPES_KEY);
    if (text === null) return { types: {}, damaged: null };
    try {
      const types = JSON.parse(text);
      if (types && typeof types === 'object' && !Array.isArray(types) &&
          Object.values(types).every((kind) => typeof kind === 'string')) {
        return { types, damaged: null };
      }
    } catch (error) {
      // rebuilt below
    }
    const types = {};
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (!ours(key)) continue;
      const value = storage.getItem(key);
      types[key] = !NUMBER.test(value) ? 'string' : /^-?\d+$/.test(value) ? 'int' : 'float';
    }
    return { types, damaged: text };
  }
  // {values: our keys and values, unreadable: {key: {text, why}} for values the index does
  // not let us read, rebuilt: null or {index: what the damaged index held, kinds}} as JSON,
  // or null when storage is refused.
  function readPrefs() {
    try {
      const storage = window.localStorage;
      const { types, damaged } = readIndex(storage);
      const values = {};
      const unreadable = {};
      for (const [key, kind] of Object.entries(types)) {
        const text = storage.getItem(key);
        if (text === null) continue;
        if (kind === 'string') {
          values[key] = text;
          continue;
        }
        const number = (kind === 'int' || kind === 'float') && NUMBER.test(text) ? Number(text) : NaN;
        if (Number.isFinite(number)) {
          values[key] = kind === 'int' ? Math.trunc(number) : number;
        } else {
          unreadable[key] = { text, why: 'the index "' + TYPES_KEY + '" lists it as ' + JSON.stringify(kind.slice(0, 40)) + ', which its text is not' };
        }
      }
      for (let i = 0; i < storage.length; ++i) {
        const key = storage.key(i);
        if (!ours(key) || Object.prototype.hasOwnProperty.call(types, key)) continue;
        unreadable[key] = { text: storage.getItem(key), why: 'the index "' + TYPES_KEY + '" does not list it' };
      }
      let rebuilt = null;
      if (damaged !== null) {
        rebuilt = { index: damaged, kinds: types };
        try {
          storage.setItem(TYPES_KEY, JSON.stringify(types));
        } catch (error) {
          // The next change tries again, and says so if storage refuses it.
        }
      }
      return JSON.stringify({ values, unreadable, rebuilt });
    } catch (error) {
      return null;
    }
  }
  const prefs = {
    load: readPrefs,
    apply(changeText) {
      try {
        const change = JSON.parse(changeText);
        const storage = window.localStorage;
        const { types } = readIndex(storage);
        for (const [key, value] of Object.entries(change.set)) {
          if (key === TYPES_KEY) continue;
          if (typeof value === 'string') {
            storage.setItem(key, value);
            types[key] = 'string';
          } else {
            storage.setItem(key, JSON.stringify(value));
            types[key] = Number.isInteger(value) && !String(value).includes('.') ? 'int' : 'float';
          }
        }
        for (const key of change.remove) {
          storage.removeItem(key);
          delete types[key];
        }
        storage.setItem(TYPES_KEY, JSON.stringify(types));
        return true;
      } catch (error) {
        return false;
      }
    },
  };

  // ---------------------------------------------------------------------------------------
  // The game's server (see web_server_link.h): fetch, never awaited by the frame (answers
  // wait in `answers` until the next frame takes them), and localStorage for what must
  // outlive the visit.

  const server = {
    answers: [],
    start(id, method, url, token, ifNoneMatch, body, timeoutMs) {
      const headers = {};
      if (body) headers['Content-Type'] = 'application/json';
      if (token) headers.Authorization = 'Bearer ' + token;
      if (ifNoneMatch) headers['If-None-Match'] = ifNoneMatch;
      const abort = new AbortController();
      const timer = setTimeout(() => abort.abort(), timeoutMs);
      fetch(url, { method, headers, body: body || undefined, signal: abort.signal, cache: 'no-store',
        credentials: 'omit' })
        .then((response) => response.text().then((text) => {
          const retry = parseInt(response.headers.get('Retry-After'), 10);
          server.answers.push({ id, status: response.status, body: text,
            etag: response.headers.get('ETag') || '', retryAfter: Number.isFinite(retry) ? retry : null });
        }))
        .catch((error) => server.answers.push({ id, status: 0,
          error: abort.signal.aborted ? 'timed out' : String(error && error.message || error) }))
        .finally(() => clearTimeout(timer));
    },
    take() {
      const text = JSON.stringify(server.answers);
      server.answers.length = 0;
      return text;
    },
    // {key: text} of the keys under `prefix`, which must be one of the server's.
    load(prefix) {
      const out = {};
      try {
        const storage = window.localStorage;
        for (let i = 0; i < storage.length; ++i) {
          const key = storage.key(i);
          if (key !== null && key.startsWith(SERVER_PREFIX) && key.startsWith(prefix)) out[key] = storage.getItem(key);
        }
      } catch (error) {
        // Storage refused: nothing kept.
      }
      return JSON.stringify(out);
    },
    keep(key, text) {
      try {
        if (!key.startsWith(SERVER_PREFIX)) return false;
        window.localStorage.setItem(key, text);
        return true;
      } catch (error) {
        return false;
      }
    },
    forget(key) {
      try {
        if (key.startsWith(SERVER_PREFIX)) window.localStorage.removeItem(key);
      } catch (error) {
        // Left for a later visit to send again; the server stores it once.
      }
    },
    // ?server=URL, or null.
    option() {
      const url = query.get('server');
      return url === null ? null : JSON.stringify(url);
    },
  };

  // ---------------------------------------------------------------------------------------
  // Frames and the hooks tests read.

  // The game's log (see web_log_sink.h): 0 information, 1 warning, 2 error, each line's
  // UTF-8 bytes. Information lines are decoded and written when the page is idle.
  const LEVELS = ['info', 'warning', 'error'];
  const pendingLines = [];
  const whenIdle = window.requestIdleCallback ? (fn) => requestIdleCallback(fn, { timeout: 1000 }) : (fn) => setTimeout(fn, 50);
  const lineText = (level, bytes) => '[' + (LEVELS[level] || 'info') + '] ' + decoder.decode(bytes);
  function writePending() {
    for (const bytes of pendingLines.splice(0)) console.log(lineText(0, bytes));
  }
  function log(level, bytes) {
    if (level === 2) {
      writePending();
      console.error(lineText(level, bytes));
    } else if (level === 1) {
      writePending();
      console.warn(lineText(level, bytes));
    } else {
      if (pendingLines.length === 0) whenIdle(writePending);
      pendingLines.push(bytes);
    }
  }

  // The start-up's steps as performance marks "slidelab:<step>", for the benchmark.
  // (Hoisted: the sprites' fetch marks its arrival before this part has run.)
  function mark(step) {
    performance.mark('slidelab:' + step);
  }

  // Per frame: the whole frame and, of it, the drawing (milliseconds).
  const frameTimes = [];
  const presentTimes = [];
  let firstBoardFrame = null;
  // Scene name -> when its first whole frame was shown; the scene waiting for one.
  const scenesShown = {};
  let sceneWaiting = null;
  let showFirstFrame = null;
  const firstFrameShown = new Promise((resolve) => { showFirstFrame = resolve; });
  firstFrameShown.then(guardBack);
  // The offline copy once the game shows its first frame: the service worker's first install
  // fetches and stores every file, which would compete with the start-up.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    const late = new Promise((resolve) => { setTimeout(resolve, 10000); });
    Promise.race([firstFrameShown, late]).then(() => {
      navigator.serviceWorker.register('service_worker.js').catch((error) => {
        console.warn('Slide Lab: no offline play (' + error.message + ')');
      });
    });
  }
  function frameDone(milliseconds, boardShown) {
    frameTimes.push(milliseconds);
    presentTimes.push(lastPresentMs);
    lastPresentMs = 0;
    if (frameTimes.length > 2000) {
      frameTimes.splice(0, 1000);
      presentTimes.splice(0, 1000);
    }
    // The marks count only frames the player sees whole: every picture and text in.
    const whole = outcome === 'drawn' || (outcome === 'same' && canvasWhole);
    outcome = 'same';
    if (!whole) return;
    if (showFirstFrame) {
      mark('first-frame');
      // Resolved once the frame is on the screen, not while it is being drawn.
      const shown = showFirstFrame;
      showFirstFrame = null;
      setTimeout(shown, 0);
    }
    if (sceneWaiting !== null) {
      scenesShown[sceneWaiting] = performance.now();
      mark('shown:' + sceneWaiting);
      sceneWaiting = null;
    }
    if (boardShown && firstBoardFrame === null) {
      firstBoardFrame = performance.now();
      mark('board');
    }
  }
  function sceneChanged(name) {
    if (!Object.prototype.hasOwnProperty.call(scenesShown, name)) sceneWaiting = name;
  }

  const query = new URLSearchParams(location.search);
  function startOption(name, fallback) {
    const value = parseInt(query.get(name), 10);
    return Number.isFinite(value) ? value : fallback;
  }
  // The first scene's atlas, on its way while the game's code still loads (a start index the
  // game does not have starts at 0, as the game does).
  if (startOption('floor', 0) === 0) {
    const start = startOption('scene', 0);
    const atlas = ATLASES.start[start >= 0 && start < ATLASES.start.length ? start : 0];
    if (atlas !== undefined && atlas >= 0) loadAtlas(atlas);
  }

  function openURL(url) {
    // Only web addresses; anything else (javascript:, file:) is refused.
    if (!/^https?:\/\//i.test(url)) {
      warnOnce('url:' + url, 'not opening "' + url + '": not a web address');
      return;
    }
    window.open(url, '_blank', 'noopener');
  }

  // The page's workers by name ("levels": level_worker.js), each started on its first request.
  // A worker that cannot start or fails answers every request it holds with "failed: " and
  // the reason, and takes no more.
  const WORKER_SCRIPTS = { levels: 'level_worker.js' };
  const workers = new Map();  // name -> {worker, waiting: Set of ids} or null once failed
  const workAnswers = new Map();  // id -> answer, until the game takes it
  function startWork(name) {
    if (typeof Worker !== 'function' || !WORKER_SCRIPTS[name]) return null;
    const entry = { worker: null, waiting: new Set() };
    const fail = (why) => {
      if (workers.get(name) !== entry) return;
      workers.set(name, null);
      for (const id of entry.waiting) workAnswers.set(id, 'failed: ' + why);
      if (entry.worker) entry.worker.terminate();
    };
    try {
      entry.worker = new Worker(WORKER_SCRIPTS[name]);
    } catch (error) {
      return null;
    }
    entry.worker.onerror = (event) => {
      event.preventDefault();
      fail(event.message || 'the worker stopped');
    };
    entry.worker.onmessage = (message) => {
      if (message.data.failed !== undefined) return fail(message.data.failed);
      entry.waiting.delete(message.data.id);
      workAnswers.set(message.data.id, message.data.text);
    };
    workers.set(name, entry);
    return entry;
  }
  function postWork(name, id, request) {
    let entry = workers.get(name);
    if (entry === undefined) entry = startWork(name);
    if (!entry) return false;
    entry.waiting.add(id);
    entry.worker.postMessage({ id, request });
    return true;
  }
  function takeWork(id) {
    if (!workAnswers.has(id)) return null;
    const answer = workAnswers.get(id);
    workAnswers.delete(id);
    return answer;
  }

  window.SlideLabWeb = {
    readScreen(heap32, index) {
      if (!measured) measure();
      heap32[index] = screenState.width;
      heap32[index + 1] = screenState.height;
      heap32[index + 2] = screenState.safe[0];
      heap32[index + 3] = screenState.safe[1];
      heap32[index + 4] = screenState.safe[2];
      heap32[index + 5] = screenState.safe[3];
      heap32[index + 6] = screenState.orientation;
    },
    takeBack() {
      const pressed = backPressed;
      backPressed = false;
      return pressed;
    },
    registerSprite,
    present,
    audio,
    keepAwake,
    openURL,
    quit,
    postWork,
    takeWork,
    prefs,
    server,
    frameDone,
    sceneChanged,
    mark,
    log,
    startOption,
    firstFrameShown,
    // For tests and benchmarks.
    frameTimes,
    presentTimes,
    firstBoardFrame: () => firstBoardFrame,
    // Scene name -> when its first whole frame was shown (ms since navigation).
    scenesShown: () => ({ ...scenesShown }),
    // Frames drawn with a picture or the font still missing (after being held too long).
    draftFrames: () => draftFrames,
    awake: () => wakeLock !== null,
    // The atlases and pictures of their own asked for, in order, each with when (ms since
    // navigation).
    picturesAsked: () => picturesAsked.map((asked) => ({ ...asked })),
    // Every picture asked for is in.
    spritesReady: () => sprites.length > 0 && sprites.every((s) => !s || s.ready()),
    // The most pixels of one picture's bitmap made since the canvas last changed size.
    largestBitmap: () => largestBitmap,
    state: () => JSON.parse(Module.UTF8ToString(Module._slidelab_state())),
    cellCenter: (x, y) => JSON.parse(Module.UTF8ToString(Module._slidelab_cell_center(x, y))),
    buttons: () => JSON.parse(Module.UTF8ToString(Module._slidelab_buttons())),
    // The feedback messages the services have stored, each with its labels.
    feedback: () => JSON.parse(Module.UTF8ToString(Module._slidelab_feedback())),
    buttonCenter: (path) => {
      const bytes = new TextEncoder().encode(path + '\0');
      const at = Module._malloc(bytes.length);
      Module.HEAPU8.set(bytes, at);
      const reply = Module.UTF8ToString(Module._slidelab_button_center(at));
      Module._free(at);
      return JSON.parse(reply);
    },
  };
})();
