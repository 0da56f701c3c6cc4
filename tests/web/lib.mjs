// Shared by the end-to-end test and the benchmark: the site served on localhost, and
// Debian's Chromium started headless with phone emulation.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

// The real executable, not the wrapper script on the PATH: SLIDELAB_CHROMIUM, else the
// one Debian's chromium package installs.
export function findChromium() {
  if (process.env.SLIDELAB_CHROMIUM) return process.env.SLIDELAB_CHROMIUM;
  try {
    const files = execFileSync('dpkg', ['-L', 'chromium'], { encoding: 'utf8' }).split('\n');
    return files.find((f) => /\/lib\/chromium\/chromium$/.test(f) && existsSync(f)) || null;
  } catch {
    return null;
  }
}

export function loadPlaywright() {
  try {
    return require('playwright-core');
  } catch {
    return null;
  }
}

// python3's http.server on a free port of the loopback address.
export async function serve(siteDir) {
  const server = spawn('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', siteDir],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  // Every path served, from the server's log lines ("GET /path HTTP/1.1" 200 -).
  const served = [];
  const log = (chunk) => {
    for (const m of String(chunk).matchAll(/"GET (\S+) HTTP\/[\d.]+" 200/g)) served.push(m[1]);
  };
  server.stderr.on('data', log);
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('the site server did not start')), 10000);
    const read = (chunk) => {
      text += chunk;
      const m = /port (\d+)/.exec(text);
      if (m) { clearTimeout(timer); resolve(Number(m[1])); }
    };
    server.stdout.on('data', read);
    server.stderr.on('data', read);
    server.on('exit', (code) => reject(new Error('the site server stopped: ' + code + '\n' + text)));
  });
  return { url: `http://127.0.0.1:${port}/`, served, stop: () => server.kill() };
}

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function launch(playwright, executablePath, options = {}) {
  const userDataDir = mkdtempSync(path.join(tmpdir(), 'slidelab-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // Extra flags for experiments, e.g. SLIDELAB_CHROMIUM_ARGS=--js-flags=--no-wasm-lazy-compilation
    ...(process.env.SLIDELAB_CHROMIUM_ARGS || '').split(' ').filter(Boolean)];
  // Playwright adds --no-sandbox itself when it runs as root.
  const context = await playwright.chromium.launchPersistentContext(userDataDir, {
    executablePath, headless: true, args, ...PHONE,
    chromiumSandbox: process.getuid?.() !== 0, ...options,
  });
  return {
    context,
    close: async () => { await context.close(); rmSync(userDataDir, { recursive: true, force: true }); },
  };
}
