#include "server/routes.h"

namespace server {

// Everything the operator's page needs is here: it loads nothing from elsewhere and draws
// its charts itself (SVG).
const char* const kConsolePage = R"page(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Slide Lab console</title>
<style>
  body { font: 14px/1.4 system-ui, sans-serif; margin: 0; background: #f4f6f8; color: #1d2530; }
  header { background: #1d3557; color: #fff; padding: 12px 20px; display: flex; gap: 16px; align-items: center; }
  header h1 { font-size: 18px; margin: 0; flex: 1; }
  main { padding: 16px 20px; display: grid; gap: 16px; grid-template-columns: repeat(auto-fit, minmax(420px, 1fr)); }
  section { background: #fff; border-radius: 8px; padding: 12px 16px; box-shadow: 0 1px 3px #0002; }
  h2 { font-size: 15px; margin: 0 0 8px; }
  table { border-collapse: collapse; width: 100%; }
  td, th { text-align: left; padding: 3px 6px; border-bottom: 1px solid #e3e7ec; }
  td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
  .error { color: #b00020; }
  .muted { color: #667; }
  #signin-form { padding: 40px 20px; }
  input, select, button { font: inherit; padding: 4px 8px; }
  .feedback { border-bottom: 1px solid #e3e7ec; padding: 6px 0; }
  .label { background: #e0ecff; border-radius: 4px; padding: 0 6px; margin-left: 6px; font-size: 12px; }
  svg text { font-size: 11px; fill: #334; }
</style>
</head>
<body>
<header><h1>Slide Lab console</h1><span id="status" class="muted"></span></header>
<form id="signin-form">
  <label>Operator token <input id="token" type="password" autocomplete="current-password" size="40"></label>
  <button id="signin" type="submit">Open</button>
  <p id="signin-error" class="error"></p>
</form>
<main id="console" hidden>
  <section><h2>Players and sessions per day</h2><div id="days-chart"></div>
    <table id="days"><thead><tr><th>Day</th><th class="n">Players</th><th class="n">Sessions</th></tr></thead><tbody></tbody></table></section>
  <section><h2>Level funnel</h2><p class="muted" id="totals"></p><div id="funnel-chart"></div>
    <table id="funnel"><thead><tr><th>Level</th><th class="n">Started</th><th class="n">Solved</th><th class="n">Stopped</th></tr></thead><tbody></tbody></table></section>
  <section><h2>Moves against the target</h2>
    <table id="moves"><thead><tr><th>Level</th><th class="n">Target</th><th class="n">Median</th><th>Distribution of best moves</th></tr></thead><tbody></tbody></table></section>
  <section><h2>Feedback</h2><div id="inbox"></div></section>
  <section><h2>Remote configuration</h2>
    <table id="config"><thead><tr><th>Key</th><th>Kind</th><th>Value</th><th></th></tr></thead><tbody></tbody></table>
    <p><button id="config-add" type="button">Add a key</button> <button id="config-save" type="button">Save</button>
    <span id="config-status" class="muted"></span></p></section>
</main>
<script>
'use strict';
const SVG = 'http://www.w3.org/2000/svg';
let token = sessionStorage.getItem('slidelab-operator') || '';

function el(tag, attrs = {}, ...children) {
  const node = tag.startsWith('svg:') ? document.createElementNS(SVG, tag.slice(4)) : document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, v);
  for (const c of children) node.append(c);
  return node;
}

async function api(method, path, body) {
  const res = await fetch(path, { method, headers: { 'Authorization': 'Bearer ' + token, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body) });
  const data = await res.json().catch(() => ({}));
  if (!res.ok) throw new Error((data.error && data.error.message) || res.statusText);
  return data;
}

// Vertical bars, one group a label, one colour a series.
function bars(labels, series, colours, height = 120) {
  const max = Math.max(1, ...series.flat());
  const group = 8 + 10 * series.length, width = Math.max(200, labels.length * group + 30);
  const svg = el('svg:svg', { width, height: height + 20, viewBox: `0 0 ${width} ${height + 20}`, role: 'img' });
  labels.forEach((label, i) => {
    series.forEach((values, s) => {
      const h = Math.round(values[i] / max * (height - 14));
      const bar = el('svg:rect', { x: 24 + i * group + s * 10, y: height - h, width: 9, height: h, fill: colours[s] });
      bar.append(el('svg:title', {}, `${label}: ${values[i]}`));
      svg.append(bar);
    });
    if (labels.length <= 40 && i % Math.ceil(labels.length / 20) === 0)
      svg.append(el('svg:text', { x: 24 + i * group, y: height + 14 }, label));
  });
  svg.append(el('svg:text', { x: 0, y: 12 }, String(max)));
  return svg;
}

// A small histogram of best moves with the target marked.
function histogram(counts, target) {
  const width = 180, height = 36;
  const svg = el('svg:svg', { width, height, viewBox: `0 0 ${width} ${height}`, class: 'histogram' });
  if (!counts.length) return svg;
  const low = Math.min(target || counts[0].moves, counts[0].moves), high = Math.max(target, counts[counts.length - 1].moves);
  const span = Math.max(1, high - low + 1), step = width / span;
  const max = Math.max(...counts.map((c) => c.players));
  for (const c of counts) {
    const h = Math.max(1, Math.round(c.players / max * (height - 4)));
    const bar = el('svg:rect', { x: (c.moves - low) * step, y: height - h, width: Math.max(1, step - 1), height: h, fill: '#457b9d' });
    bar.append(el('svg:title', {}, `${c.moves} moves: ${c.players}`));
    svg.append(bar);
  }
  if (target) svg.append(el('svg:line', { x1: (target - low + 0.5) * step, x2: (target - low + 0.5) * step, y1: 0, y2: height, stroke: '#e63946', 'stroke-width': 2 }));
  return svg;
}

function row(...cells) {
  return el('tr', {}, ...cells.map((c) => typeof c === 'number' ? el('td', { class: 'n' }, String(c)) : el('td', {}, c)));
}

function showFigures(f) {
  const days = [...f.days].reverse();
  document.getElementById('days-chart').replaceChildren(
    bars(days.map((d) => d.day.slice(5)), [days.map((d) => d.players), days.map((d) => d.sessions)], ['#1d3557', '#a8dadc']));
  document.querySelector('#days tbody').replaceChildren(...f.days.map((d) => row(d.day, d.players, d.sessions)));
  const played = f.levels.filter((l) => l.started || l.solved);
  document.getElementById('totals').textContent = `${f.wins} wins, ${f.resets} resets in all`;
  document.getElementById('funnel-chart').replaceChildren(
    bars(played.map((l) => l.label), [played.map((l) => l.started), played.map((l) => l.solved)], ['#457b9d', '#2a9d8f']));
  document.querySelector('#funnel tbody').replaceChildren(...played.map((l) => {
    const r = row(l.label, l.started, l.solved, l.stopped);
    r.dataset.level = l.level;
    return r;
  }));
  document.querySelector('#moves tbody').replaceChildren(...f.levels.filter((l) => l.moves.length).map((l) => {
    const r = row(l.label, l.target, l.median, histogram(l.moves, l.target));
    r.dataset.level = l.level;
    return r;
  }));
  const inbox = document.getElementById('inbox');
  inbox.replaceChildren(...f.feedback.map((m) => el('div', { class: 'feedback' },
    el('div', { class: 'muted' }, new Date(m.time * 1000).toISOString().slice(0, 16).replace('T', ' '),
      ...(Array.isArray(m.labels) ? m.labels : []).map((l) => el('span', { class: 'label' }, l))),
    el('div', { class: 'message' }, m.message))));
  if (!f.feedback.length) inbox.append(el('p', { class: 'muted' }, 'No feedback yet.'));
}

function configRow(key, value) {
  const kind = el('select', { class: 'kind' }, el('option', { value: 'integer' }, 'integer'), el('option', { value: 'text' }, 'text'));
  kind.value = typeof value === 'number' ? 'integer' : 'text';
  const remove = el('button', { type: 'button' }, 'Remove');
  const r = el('tr', {}, el('td', {}, el('input', { class: 'key', value: key, size: 22 })), el('td', {}, kind),
    el('td', {}, el('input', { class: 'value', value: String(value), size: 16 })), el('td', {}, remove));
  remove.onclick = () => r.remove();
  return r;
}

function showConfig(c) {
  document.querySelector('#config tbody').replaceChildren(...Object.entries(c.values).map(([k, v]) => configRow(k, v)));
  document.getElementById('config-status').textContent = 'ETag ' + c.etag;
}

async function saveConfig() {
  const values = {};
  const status = document.getElementById('config-status');
  for (const r of document.querySelectorAll('#config tbody tr')) {
    const key = r.querySelector('.key').value.trim();
    const text = r.querySelector('.value').value;
    if (!key) continue;
    if (r.querySelector('.kind').value === 'integer') {
      if (!/^-?\d+$/.test(text.trim())) { status.textContent = `${key}: not a whole number`; status.className = 'error'; return; }
      values[key] = Number(text.trim());
    } else {
      values[key] = text;
    }
  }
  try {
    showConfig(await api('PUT', '/console/api/config', { values }));
    status.className = 'muted';
    status.textContent = 'Saved; games read it at their next fetch. ' + status.textContent;
  } catch (e) {
    status.className = 'error';
    status.textContent = e.message;
  }
}

async function open() {
  try {
    const [figures, config] = await Promise.all([api('GET', '/console/api/figures'), api('GET', '/console/api/config')]);
    sessionStorage.setItem('slidelab-operator', token);
    document.getElementById('signin-form').hidden = true;
    document.getElementById('console').hidden = false;
    showFigures(figures);
    showConfig(config);
    document.getElementById('status').textContent = 'Updated ' + new Date().toLocaleTimeString();
    document.body.dataset.ready = 'true';
  } catch (e) {
    document.getElementById('signin-error').textContent = e.message;
  }
}

document.getElementById('signin-form').onsubmit = (event) => {
  event.preventDefault();
  token = document.getElementById('token').value;
  open();
};
document.getElementById('config-add').onclick = () => document.querySelector('#config tbody').append(configRow('', ''));
document.getElementById('config-save').onclick = saveConfig;
if (token) open();
</script>
</body>
</html>
)page";

}  // namespace server
