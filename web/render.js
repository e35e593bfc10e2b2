// Draws the core's display lists: on a canvas for the screen, as SVG for export and print.
// The drawing is the core's; here it is only painted.

export const FONT_FAMILY = '"Zymvera Sans"';

function rgba(c) { return `rgba(${c[0]},${c[1]},${c[2]},${c[3] / 255})`; }

export function paint(ctx, list, scale = 1) {
  ctx.save();
  ctx.scale(scale, scale);
  for (const item of list.items) {
    if (item.t === 'f') {
      ctx.fillStyle = rgba(item.c);
      ctx.fillRect(item.x, item.y, item.w, item.h);
    } else if (item.t === 's') {
      ctx.strokeStyle = rgba(item.c);
      ctx.lineWidth = item.w;
      ctx.setLineDash(item.d);
      ctx.beginPath();
      for (const path of item.p) {
        for (let k = 0; k + 1 < path.length; k += 2) {
          if (k === 0) ctx.moveTo(path[0], path[1]); else ctx.lineTo(path[k], path[k + 1]);
        }
      }
      ctx.stroke();
    } else if (item.t === 't') {
      ctx.fillStyle = rgba(item.c);
      ctx.font = `${item.z}px ${FONT_FAMILY}`;
      ctx.save();
      ctx.translate(item.x, item.y);
      if (item.a) ctx.rotate(-item.a);
      ctx.fillText(item.s, 0, 0);
      ctx.restore();
    }
  }
  ctx.restore();
}

function escapeXml(s) {
  return s.replace(/[&<>"]/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[ch]);
}

export function toSvg(list) {
  const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${list.w}" height="${list.h}" viewBox="0 0 ${list.w} ${list.h}">`];
  for (const item of list.items) {
    if (item.t === 'f') {
      out.push(`<rect x="${item.x}" y="${item.y}" width="${item.w}" height="${item.h}" fill="${rgba(item.c)}"/>`);
    } else if (item.t === 's') {
      const d = item.p.map((p) => p.reduce((acc, v, k) => acc + (k % 2 === 0 ? `${k === 0 ? 'M' : ' L'}${v}` : ` ${v}`), '')).join(' ');
      const dash = item.d.length ? ` stroke-dasharray="${item.d.join(' ')}"` : '';
      out.push(`<path d="${d}" fill="none" stroke="${rgba(item.c)}" stroke-width="${item.w}"${dash}/>`);
    } else if (item.t === 't') {
      const turn = item.a ? ` transform="rotate(${-item.a * 180 / Math.PI} ${item.x} ${item.y})"` : '';
      out.push(`<text x="${item.x}" y="${item.y}" font-family="Helvetica, 'Liberation Sans', Arial, sans-serif" font-size="${item.z}" fill="${rgba(item.c)}"${turn}>${escapeXml(item.s)}</text>`);
    }
  }
  out.push('</svg>');
  return out.join('\n');
}

export async function toPng(list, scale = 2) {
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(list.w * scale);
  canvas.height = Math.round(list.h * scale);
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  paint(ctx, list, scale);
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}
