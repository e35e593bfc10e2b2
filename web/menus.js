// The menu bar: the desktop program's menus, commands and keys. Which commands are enabled is
// the program's answer (setMenuState), never decided here. Keys the browser keeps for itself
// get another key, shown in the menu.

// The program's commands, numbered as the program numbers them.
const ITEM = {
  select: 0, information: 1, save: 2, load: 3, restart: 4, listRuns: 5, listAnalyses: 6, copy: 7,
  precision: 8, kinetics: 9, phProfile: 10, goHome: 11, contents: 12, howWorks: 13, about: 14,
  whatNext: 15, moreFrom: 16, quit: 17,
};

// key: what the page listens for; shown: how the menu writes it.
const MENUS = [
  ['&File', [
    [ITEM.save, 'Save...', { ctrl: true, key: 's' }],
    [ITEM.load, 'Load...', { ctrl: true, key: 'o' }],
    null,
    [ITEM.restart, 'Restart...'],
    null,
    [ITEM.quit, 'Quit Zymvera', { ctrl: true, key: 'q' }],
  ]],
  ['&Enzyme', [
    [ITEM.information, 'Information', { ctrl: true, key: 'i' }],
    [ITEM.select, 'Select...'],
  ]],
  ['&Results', [
    [ITEM.listRuns, 'List experimental runs', { ctrl: true, key: 'l' }],
    [ITEM.listAnalyses, 'List kinetic analyses', { ctrl: true, shift: true, key: 'l' }],
    // Ctrl+Shift+C is the browser's inspector.
    [ITEM.copy, 'Copy runs to clipboard', { alt: true, shift: true, key: 'c' }],
  ]],
  ['&Analysis', [
    [ITEM.precision, 'Precision...'],
    [ITEM.kinetics, 'Kinetics...'],
    [ITEM.phProfile, 'pH profile...'],
  ]],
  ['E&xperiment', [
    [ITEM.goHome, 'Go home'],
  ]],
  ['&Help', [
    [ITEM.contents, 'Zymvera Help'],
    [ITEM.howWorks, 'How it works'],
    [ITEM.whatNext, 'What next?'],
    null,
    [ITEM.moreFrom, 'More from the authors...'],
    null,
    [ITEM.about, 'About Zymvera'],
  ]],
];

let enabled = '';
const itemElements = new Map();

function shown(k) {
  if (!k) return '';
  return `${k.ctrl ? 'Ctrl+' : ''}${k.alt ? 'Alt+' : ''}${k.shift ? 'Shift+' : ''}${k.key.toUpperCase()}`;
}

export function setMenuState(bits, selectTitle) {
  enabled = bits;
  for (const [item, li] of itemElements) li.setAttribute('aria-disabled', bits[item] === '1' ? 'false' : 'true');
  const select = itemElements.get(ITEM.select);
  if (select && selectTitle) select.querySelector('span').textContent = selectTitle;
}

export function buildMenus(bar, tr, trigger, openHelp) {
  const menus = [];
  const closeAll = () => menus.forEach((m) => { m.box.classList.remove('open'); m.button.setAttribute('aria-expanded', 'false'); });
  const run = (item) => { closeAll(); if (enabled[item] === '1') trigger(item); };
  MENUS.forEach(([title, entries], index) => {
    const box = document.createElement('div');
    box.className = 'menu';
    const access = title[title.indexOf('&') + 1].toLowerCase();
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    button.textContent = tr(title).replace('&', '');
    const list = document.createElement('ul');
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-label', button.textContent);
    const items = [];
    for (const entry of entries) {
      const li = document.createElement('li');
      if (!entry) { li.setAttribute('role', 'separator'); list.append(li); continue; }
      const [item, text, key] = entry;
      li.setAttribute('role', 'menuitem');
      li.tabIndex = -1;
      li.dataset.item = item;
      const name = document.createElement('span');
      name.textContent = tr(text);
      li.append(name);
      if (key) {
        const kbd = document.createElement('kbd');
        kbd.textContent = shown(key);
        li.append(kbd);
        li.setAttribute('aria-keyshortcuts', shown(key).replace(/\+/g, '+'));
      }
      li.addEventListener('click', () => run(item));
      li.addEventListener('keydown', (e) => {
        const k = items.indexOf(li);
        if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); run(item); button.focus(); }
        else if (e.key === 'ArrowDown') { e.preventDefault(); items[(k + 1) % items.length].focus(); }
        else if (e.key === 'ArrowUp') { e.preventDefault(); items[(k - 1 + items.length) % items.length].focus(); }
        else if (e.key === 'Escape') { e.preventDefault(); closeAll(); button.focus(); }
        else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
          e.preventDefault();
          const next = menus[(index + (e.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length];
          closeAll(); next.open(); next.items[0].focus();
        }
      });
      itemElements.set(item, li);
      items.push(li);
      list.append(li);
    }
    const open = () => { closeAll(); box.classList.add('open'); button.setAttribute('aria-expanded', 'true'); };
    button.addEventListener('click', () => {
      if (box.classList.contains('open')) closeAll(); else { open(); items[0].focus(); }
    });
    button.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') { e.preventDefault(); open(); items[0].focus(); }
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        e.preventDefault();
        menus[(index + (e.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length].button.focus();
      }
    });
    box.append(button, list);
    bar.append(box);
    menus.push({ box, button, items, open, access });
  });
  document.addEventListener('click', (e) => { if (!bar.contains(e.target)) closeAll(); });

  document.addEventListener('keydown', (e) => {
    if (document.querySelector('#dialogs dialog[open]')) {
      // F1 in a panel opens the panel's own page of the help book; the panel stays open.
      if (e.key === 'F1') {
        e.preventDefault();
        const top = [...document.querySelectorAll('#dialogs dialog[open]')].pop();
        openHelp(top.dataset.help || 'index');
      }
      return;
    }
    if (e.key === 'F1') { e.preventDefault(); openHelp('bench'); return; }
    if (bar.hidden) return;
    if (e.altKey && !e.ctrlKey && !e.shiftKey) {
      const menu = menus.find((m) => m.access === e.key.toLowerCase());
      if (menu) { e.preventDefault(); menu.open(); menu.items[0].focus(); return; }
    }
    for (const [, entries] of MENUS) {
      for (const entry of entries) {
        const key = entry?.[2];
        if (!key) continue;
        if (e.key.toLowerCase() === key.key && !!e.ctrlKey === !!key.ctrl && !!e.altKey === !!key.alt && !!e.shiftKey === !!key.shift) {
          e.preventDefault();
          run(entry[0]);
          return;
        }
      }
    }
  });
}
