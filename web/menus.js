// The menu bar, drawn from the program's own table (the menus, items, titles, keys and
// separators the desktop program shows; setMenuTable) and enabled as the program says
// (setMenuState). What an item does, and whether it may, is the program's: a chosen item or its
// key is sent to it. Here is only how a menu is worked by keyboard and mouse.

let table = [];
let enabled = '';
const itemElements = new Map();
let bar = null;
let trigger = () => {};
let openHelp = () => {};
const menus = [];
// Where the focus was when a menu opened: it goes back there when the menu closes.
let focusBefore = null;

function closeAll() {
  menus.forEach((m) => { m.box.classList.remove('open'); m.button.setAttribute('aria-expanded', 'false'); });
}

function restoreFocus() {
  const target = focusBefore;
  focusBefore = null;
  if (target && target.isConnected && !bar.contains(target)) target.focus();
}

function isEnabled(li) { return li.getAttribute('aria-disabled') !== 'true'; }

// The items the arrow keys, Home and End move between: the enabled ones, as on the desktop.
function reachable(menu) { return menu.items.filter(isEnabled); }

function focusItem(menu, which) {
  const items = reachable(menu);
  if (!items.length) { menu.button.focus(); return; }
  const current = items.indexOf(document.activeElement);
  let k;
  if (which === 'first') k = 0;
  else if (which === 'last') k = items.length - 1;
  else if (which === 'next') k = current < 0 ? 0 : (current + 1) % items.length;
  else k = current < 0 ? items.length - 1 : (current - 1 + items.length) % items.length;
  items[k].focus();
}

function openMenu(menu, which = 'first') {
  if (!bar.contains(document.activeElement)) focusBefore = document.activeElement;
  closeAll();
  menu.box.classList.add('open');
  menu.button.setAttribute('aria-expanded', 'true');
  focusItem(menu, which);
}

function run(item) {
  closeAll();
  restoreFocus();
  if (enabled[item] === '1') trigger(item);
}

function buildBar() {
  bar.replaceChildren();
  menus.length = 0;
  itemElements.clear();
  table.forEach((entry, index) => {
    const box = document.createElement('div');
    box.className = 'menu';
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    button.textContent = entry.title;
    const list = document.createElement('ul');
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-label', entry.title);
    const menu = { box, button, items: [], access: entry.access, name: entry.name };
    const neighbour = (step) => menus[(index + step + menus.length) % menus.length];
    for (const it of entry.items) {
      if (it.separatorBefore) {
        const separator = document.createElement('li');
        separator.setAttribute('role', 'separator');
        list.append(separator);
      }
      const li = document.createElement('li');
      li.setAttribute('role', 'menuitem');
      li.tabIndex = -1;
      li.dataset.item = it.item;
      const name = document.createElement('span');
      name.textContent = it.title;
      li.append(name);
      if (it.shown) {
        const kbd = document.createElement('kbd');
        kbd.textContent = it.shown;
        li.append(kbd);
        li.setAttribute('aria-keyshortcuts', it.shown);
      }
      li.setAttribute('aria-disabled', enabled[it.item] === '1' ? 'false' : 'true');
      li.addEventListener('click', () => run(it.item));
      li.addEventListener('keydown', (e) => {
        const moves = { ArrowDown: 'next', ArrowUp: 'previous', Home: 'first', End: 'last' };
        if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); if (isEnabled(li)) run(it.item); }
        else if (moves[e.key]) { e.preventDefault(); focusItem(menu, moves[e.key]); }
        else if (e.key === 'Escape') { e.preventDefault(); closeAll(); button.focus(); }
        else if (e.key === 'Tab') { closeAll(); restoreFocus(); e.preventDefault(); }
        else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
          e.preventDefault();
          openMenu(neighbour(e.key === 'ArrowRight' ? 1 : -1));
        }
      });
      itemElements.set(it.item, li);
      menu.items.push(li);
      list.append(li);
    }
    button.addEventListener('click', () => {
      if (box.classList.contains('open')) { closeAll(); restoreFocus(); } else openMenu(menu);
    });
    button.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') { e.preventDefault(); openMenu(menu); }
      else if (e.key === 'ArrowUp') { e.preventDefault(); openMenu(menu, 'last'); }
      else if (e.key === 'Escape') { e.preventDefault(); closeAll(); restoreFocus(); }
      else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        e.preventDefault();
        neighbour(e.key === 'ArrowRight' ? 1 : -1).button.focus();
      }
    });
    box.append(button, list);
    bar.append(box);
    menus.push(menu);
  });
}

export function setMenuTable(json) {
  table = JSON.parse(json);
  if (bar) buildBar();
}

export function setMenuState(bits, selectTitle) {
  enabled = bits;
  for (const [item, li] of itemElements) li.setAttribute('aria-disabled', bits[item] === '1' ? 'false' : 'true');
  const select = itemElements.get(0);   // Select... or Reselect...
  if (select && selectTitle) select.querySelector('span').textContent = selectTitle;
}

function matches(e, key) {
  return e.key.toLowerCase() === key.letter && !!e.ctrlKey === key.ctrl && !!e.altKey === key.alt &&
    !!e.shiftKey === key.shift;
}

export function buildMenus(element, triggerItem, openHelpAnchor) {
  bar = element;
  trigger = triggerItem;
  openHelp = openHelpAnchor;
  buildBar();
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
      const menu = menus.find((m) => m.access && m.access === e.key.toLowerCase());
      if (menu) { e.preventDefault(); openMenu(menu); return; }
    }
    for (const entry of table) {
      for (const it of entry.items) {
        if (it.key && matches(e, it.key)) {
          e.preventDefault();
          run(it.item);
          return;
        }
      }
    }
  });
}
