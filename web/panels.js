// The program's panels and alerts as modal <dialog>s. Each panel is described by the program
// (title, parts, buttons, all texts already looked up); here it is drawn, and what the student
// does is sent back as events. No rule of the laboratory is decided here.
import { paint } from './render.js';

const panels = new Map();

function el(tag, attrs = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (v === undefined || v === null || v === false) continue;
    if (k === 'text') e.textContent = v; else if (k === 'html') e.innerHTML = v; else e.setAttribute(k, v === true ? '' : v);
  }
  for (const c of children) if (c) e.append(c);
  return e;
}

let uid = 0;
const nextUid = () => `z${++uid}`;

// A modal dialog with focus kept inside (the browser's own modal <dialog>), Escape and Return
// as on the desktop: Escape is the panel's cancel, Return its default button.
function makeDialog(titleText, send) {
  const dialog = el('dialog', { 'aria-modal': 'true' });
  const titleId = nextUid();
  dialog.setAttribute('aria-labelledby', titleId);
  dialog.append(el('h2', { id: titleId, text: titleText }));
  dialog.addEventListener('cancel', (e) => { e.preventDefault(); send('escape'); });
  dialog.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' || e.target.tagName === 'BUTTON') return;
    const def = dialog.querySelector('button.default:not([disabled])');
    if (!def) return;
    e.preventDefault();
    // What was typed into the box counts before the button is pressed, as a desktop field
    // commits its text on Return: the number reaches the program first, then OK.
    if (e.target.tagName === 'INPUT' && e.target.dataset.committed !== e.target.value) {
      e.target.dispatchEvent(new Event('change'));
    }
    def.click();
  });
  document.getElementById('dialogs').append(dialog);
  return dialog;
}

function buttonRow(buttons, send, dialog) {
  const row = el('div', { class: 'dialog-buttons' });
  const byKey = {};
  for (const b of buttons) {
    const button = el('button', { type: 'button', class: `${b.key}${b.default ? ' default' : ''}`, text: b.label, 'data-key': b.key });
    button.addEventListener('click', () => send(b.key));
    byKey[b.key] = button;
    row.append(button);
  }
  dialog.append(row);
  return byKey;
}

export function panelCreate(id, specJson, sendEvent) {
  const spec = JSON.parse(specJson);
  const send = (what, value = '') => sendEvent(`panel\t${id}\t${what}\t${value}`);
  const dialog = makeDialog(spec.title, send);
  dialog.dataset.name = spec.name;
  dialog.dataset.help = spec.help;
  const parts = {};
  for (const part of spec.parts) {
    const box = el('div', { class: `part part-${part.type}` });
    const labelId = nextUid();
    if (part.type === 'heading') {
      const h = el('h3', { text: part.text || '' });
      box.append(h); parts[part.key] = { set: (v) => { h.textContent = v; } };
    } else if (part.type === 'html') {
      box.innerHTML = part.html;
    } else if (part.type === 'text') {
      const value = el('span', { class: 'message', id: labelId, text: part.text || '' });
      if (part.label) box.append(el('span', { class: 'field-label', text: part.label }));
      box.append(value);
      if (part.key) parts[part.key] = { set: (v) => { value.textContent = v; } };
    } else if (part.type === 'radios') {
      const fs = el('fieldset', {}, el('legend', { class: 'message', text: part.label }));
      const inputs = part.options.map((name, k) => {
        const input = el('input', { type: 'radio', name: `${id}-${part.key}`, value: String(k), id: nextUid() });
        input.addEventListener('change', () => { if (input.checked) send(part.key, String(k)); });
        fs.append(el('div', {}, input, el('label', { for: input.id, text: name })));
        return input;
      });
      box.append(fs);
      parts[part.key] = { set: (v) => { const i = inputs[Number(v)]; if (i) i.checked = true; }, focus: () => (inputs.find((i) => i.checked) || inputs[0]).focus() };
    } else if (part.type === 'number' || part.type === 'entry') {
      const input = el('input', { id: labelId, inputmode: 'decimal', autocomplete: 'off' });
      if (part.type === 'number') { input.type = 'number'; }
      box.append(el('label', { for: labelId, class: 'field-label', text: part.label }), input);
      input.addEventListener(part.type === 'number' ? 'change' : 'input', () => {
        input.dataset.committed = input.value;
        send(part.key, input.value);
      });
      parts[part.key] = {
        set: (v) => { input.value = v; input.dataset.committed = input.value; },
        get: () => input.value,
        range: ([min, max, step]) => { input.min = min; input.max = max; input.step = step; },
        enabled: (on) => { input.disabled = !on; },
        focus: () => input.focus(),
      };
    } else if (part.type === 'table') {
      const table = el('table', part.selectable ? { role: 'grid', 'aria-multiselectable': 'true' } : {});
      const head = el('tr');
      for (const c of part.columns) head.append(el('th', { scope: 'col', text: c }));
      table.append(el('thead', {}, head));
      const body = el('tbody');
      table.append(body);
      const wrap = el('div', { class: 'table-box', tabindex: part.selectable ? null : '0', role: part.selectable ? null : 'region', 'aria-label': spec.title }, table);
      box.append(wrap);
      let rows = [];
      parts[part.key] = {
        focus: () => (body.querySelector('tr[aria-selected="true"]') || body.querySelector('tr') || wrap).focus(),
      };
      parts[`${part.key}.rows`] = {
        set: (data) => {
          body.replaceChildren();
          rows = data.map((cells, r) => {
            const tr = el('tr', part.selectable ? { tabindex: '-1', 'aria-selected': 'false' } : {});
            for (const c of cells) tr.append(el('td', part.selectable ? { role: 'gridcell', text: c } : { text: c }));
            if (part.selectable) {
              tr.addEventListener('click', () => send(part.key, String(r)));
              tr.addEventListener('keydown', (e) => {
                if (e.key === ' ') { e.preventDefault(); send(part.key, String(r)); }
                if (e.key === 'ArrowDown' && rows[r + 1]) { e.preventDefault(); rows[r + 1].focus(); }
                if (e.key === 'ArrowUp' && rows[r - 1]) { e.preventDefault(); rows[r - 1].focus(); }
              });
            }
            body.append(tr);
            return tr;
          });
          // A list to select from is one Tab stop, its current row; a list only to read is
          // reached as a whole (its box).
          if (part.selectable && rows[0]) rows[0].tabIndex = 0;
        },
      };
      parts[`${part.key}.selection`] = {
        set: (ranges) => {
          rows.forEach((tr) => tr.setAttribute('aria-selected', 'false'));
          for (const [first, last] of ranges) for (let r = first; r <= last; ++r) if (rows[r]) rows[r].setAttribute('aria-selected', 'true');
          const first = rows.find((tr) => tr.getAttribute('aria-selected') === 'true');
          rows.forEach((tr) => { tr.tabIndex = -1; });
          if (first) first.tabIndex = 0; else if (rows[0]) rows[0].tabIndex = 0;
        },
      };
    } else if (part.type === 'plot') {
      // The plot takes the focus by Tab, before the buttons, and is read with its description.
      const canvas = el('canvas', { class: 'plot-canvas', role: 'img', id: labelId, tabindex: '0' });
      const description = el('p', { class: 'visually-hidden', id: nextUid() });
      canvas.setAttribute('aria-describedby', description.id);
      canvas.setAttribute('aria-label', spec.title);
      box.append(el('div', { class: 'plot' }, el('span', { class: 'y-title', text: part.label, 'aria-hidden': 'true' }), canvas), description);
      parts[part.key] = {
        set: (list) => {
          const ratio = window.devicePixelRatio || 1;
          canvas.width = Math.round(list.w * ratio);
          canvas.height = Math.round(list.h * ratio);
          canvas.dataset.w = list.w;
          canvas.dataset.h = list.h;
          fitPlots(dialog);
          const ctx = canvas.getContext('2d');
          ctx.fillStyle = '#fff';
          ctx.fillRect(0, 0, canvas.width, canvas.height);
          paint(ctx, list, ratio);
        },
        focus: () => canvas.focus(),
      };
      parts[`${part.key}.description`] = { set: (v) => { description.textContent = v; } };
    }
    dialog.append(box);
  }
  const buttons = buttonRow(spec.buttons, send, dialog);
  for (const [key, button] of Object.entries(buttons)) {
    parts[`button.${key}`] = { set: (v) => { button.textContent = v; } };
    parts[`button.${key}.enabled`] = { set: (v) => { button.disabled = !v; } };
  }
  panels.set(id, { dialog, parts, focusKey: null });
}

export function panelSet(id, key, json) {
  const panel = panels.get(id);
  if (!panel) return;
  const value = JSON.parse(json);
  if (key === 'focus') {
    panel.focusKey = value;
    if (panel.dialog.open) panel.parts[value]?.focus?.();
    return;
  }
  const [base, what] = key.includes('.') && !key.startsWith('button.') && panel.parts[key] === undefined ? key.split('.') : [key, null];
  if (what === 'range') panel.parts[base]?.range?.(value);
  else if (what === 'enabled') panel.parts[base]?.enabled?.(value);
  else panel.parts[key]?.set?.(value);
}

export function panelGet(id, key) {
  return panels.get(id)?.parts[key]?.get?.() ?? '';
}

// Each plot at its drawn size, or smaller, in proportion, where the window is too small for it
// and the rest of its dialog (the buttons stay in view).
function fitPlots(dialog) {
  const canvases = [...dialog.querySelectorAll('canvas.plot-canvas')].filter((c) => c.dataset.w);
  for (const c of canvases) { c.style.width = `${c.dataset.w}px`; c.style.height = `${c.dataset.h}px`; }
  if (!dialog.open || !canvases.length) return;
  const room = window.innerHeight - 16 - (dialog.scrollHeight + 2)
    + canvases.reduce((sum, c) => sum + c.getBoundingClientRect().height, 0);
  // The widest a dialog may be (its style's max-width), less its padding and borders.
  const wide = Math.min(720, 0.95 * window.innerWidth) - 34;
  for (const c of canvases) {
    const w = Number(c.dataset.w), h = Number(c.dataset.h);
    const beside = c.parentElement.getBoundingClientRect().width - c.getBoundingClientRect().width;   // the axis title
    const scale = Math.max(0.4, Math.min(1, room / canvases.length / h, (wide - beside) / w));
    c.style.width = `${Math.floor(w * scale)}px`;
    c.style.height = `${Math.floor(h * scale)}px`;
  }
}
window.addEventListener('resize', () => {
  for (const d of document.querySelectorAll('#dialogs dialog[open]')) fitPlots(d);
});

export function panelShow(id) {
  const panel = panels.get(id);
  if (!panel) return;
  panel.dialog.showModal();
  fitPlots(panel.dialog);
  const focus = panel.focusKey && panel.parts[panel.focusKey]?.focus;
  if (focus) focus(); else (panel.dialog.querySelector('button.default') || panel.dialog.querySelector('button'))?.focus();
}

export function panelHide(id) {
  const panel = panels.get(id);
  if (panel?.dialog.open) panel.dialog.close();
}

export function panelDestroy(id) {
  const panel = panels.get(id);
  if (!panel) return;
  panel.dialog.remove();
  panels.delete(id);
}

// An alert: the buttons in the order given, the first the default. Escape answers with the
// button the program names (escape), or does nothing when it names none.
export function showAlert(title, text, buttonsJson, style, escape, sendEvent) {
  const buttons = JSON.parse(buttonsJson);
  const dialog = makeDialog(title, () => { if (escape >= 0 && escape < buttons.length) answer(escape); });
  dialog.setAttribute('role', 'alertdialog');
  dialog.classList.add(style);
  const messageId = nextUid();
  dialog.setAttribute('aria-describedby', messageId);
  dialog.append(el('p', { class: 'message', id: messageId, text }));
  const row = el('div', { class: 'dialog-buttons' });
  function answer(k) {
    dialog.close();
    dialog.remove();
    sendEvent(`answer\t${k}`);
  }
  buttons.forEach((label, k) => {
    const b = el('button', { type: 'button', class: k === 0 ? 'default' : '', text: label });
    b.addEventListener('click', () => answer(k));
    row.append(b);
  });
  dialog.append(row);
  dialog.showModal();
  row.querySelector('button').focus();
}

// A question with a text box (a file's name), answered "ok" with the text or "cancel". A note
// may say which names work; given the endings a name must have, another name is refused in
// place (`badName`, its %@ the name), the question staying open.
export function askText(title, label, value, okLabel, cancelLabel, sendEvent, { note = '', extensions = [], badName = '' } = {}) {
  const dialog = makeDialog(title, () => finish(false));
  const inputId = nextUid();
  const input = el('input', { id: inputId, value, autocomplete: 'off' });
  dialog.append(el('div', { class: 'part' }, el('label', { for: inputId, class: 'field-label', text: label }), input));
  if (note) {
    const noteId = nextUid();
    dialog.append(el('p', { class: 'message note', id: noteId, text: note }));
    input.setAttribute('aria-describedby', noteId);
  }
  const refusal = el('p', { class: 'message refusal', role: 'alert' });
  dialog.append(refusal);
  const row = el('div', { class: 'dialog-buttons' });
  const cancel = el('button', { type: 'button', text: cancelLabel });
  const ok = el('button', { type: 'button', class: 'default', text: okLabel });
  row.append(cancel, ok);
  dialog.append(row);
  function finish(accepted) {
    const name = input.value.replace(/[\t/\\]/g, '_');
    const ending = name.includes('.') ? name.slice(name.lastIndexOf('.') + 1).toLowerCase() : '';
    if (accepted && extensions.length && !extensions.includes(ending)) {
      refusal.textContent = badName.replace('%@', name);
      input.setAttribute('aria-invalid', 'true');
      input.focus();
      return;
    }
    dialog.close();
    dialog.remove();
    sendEvent(accepted ? `answer\tok\t${name}` : 'answer\tcancel');
  }
  cancel.addEventListener('click', () => finish(false));
  ok.addEventListener('click', () => finish(true));
  dialog.showModal();
  input.focus();
  input.select();
}

// A file to open: a file input in a dialog (which a test, a keyboard and a screen reader all
// reach), answered with the path where the page put the file's bytes for the program.
export function pickFile(title, label, cancelLabel, storeFile, sendEvent) {
  const dialog = makeDialog(title, () => finish(null));
  const inputId = nextUid();
  const input = el('input', { id: inputId, type: 'file', accept: '.zvb_mac' });
  dialog.append(el('div', { class: 'part' }, el('label', { for: inputId, class: 'field-label', text: label }), input));
  const row = el('div', { class: 'dialog-buttons' });
  const cancel = el('button', { type: 'button', text: cancelLabel });
  row.append(cancel);
  dialog.append(row);
  async function finish(file) {
    dialog.close();
    dialog.remove();
    sendEvent(file ? `answer\tok\t${await storeFile(file)}` : 'answer\tcancel');
  }
  cancel.addEventListener('click', () => finish(null));
  input.addEventListener('change', () => { if (input.files[0]) finish(input.files[0]); });
  dialog.showModal();
  input.focus();
}

export function topDialogOpen() {
  return !!document.querySelector('#dialogs dialog[open]');
}

// The program has ended: a last panel says so, with nothing left to press.
export function showEnded(title, text) {
  for (const open of document.querySelectorAll('#dialogs dialog')) open.remove();
  const dialog = makeDialog(title, () => {});
  dialog.setAttribute('role', 'alertdialog');
  dialog.classList.add('ended');
  const messageId = nextUid();
  dialog.setAttribute('aria-describedby', messageId);
  dialog.append(el('p', { class: 'message', id: messageId, text, tabindex: '-1' }));
  dialog.showModal();
  dialog.querySelector('.message').focus();
}
