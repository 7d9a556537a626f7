#pragma once
// The script added to the copy of the page. It writes its findings as JSON
// into a <pre id="browser-hits-probe"> for the DOM Chromium prints. TARGET
// stands for {"map": ..., "image": ..., "step": ...}.
constexpr char kProbeScript[] = R"js(
<script>
addEventListener('load', () => {
  const put = (result) => {
    const pre = document.createElement('pre');
    pre.id = 'browser-hits-probe';
    pre.textContent = JSON.stringify(result);
    (document.body || document.documentElement).appendChild(pre);
  };
  try { put(probe(TARGET)); } catch (e) { put({error: String(e && e.message || e)}); }
});

// The picture's content box in document coordinates.
function contentBox(img) {
  const box = img.getBoundingClientRect(), style = getComputedStyle(img);
  const px = (name) => parseFloat(style.getPropertyValue(name)) || 0;
  const left = px('border-left-width') + px('padding-left'), top = px('border-top-width') + px('padding-top');
  return {left: box.left + scrollX + left, top: box.top + scrollY + top,
          width: box.width - left - px('border-right-width') - px('padding-right'),
          height: box.height - top - px('border-bottom-width') - px('padding-bottom')};
}

// What to ask of a classic map or of an overlay: its areas, the grid's size
// in the map's units, and the area an element stands for.
function mapOf(target, img) {
  const box = contentBox(img);
  if (target.map !== '') {
    const map = Array.from(document.getElementsByTagName('map')).find(m => m.name === target.map);
    if (!map) throw new Error('no <map name="' + target.map + '">');
    const areas = Array.from(map.areas);
    return {box, width: Math.round(box.width), height: Math.round(box.height), owners: areas,
            indexOf: (el) => el && el.localName === 'area' ? areas.indexOf(el) : -1};
  }
  const overlay = img.parentElement.querySelector('svg');
  if (!overlay || !overlay.viewBox.baseVal) throw new Error('no <svg viewBox> beside the picture');
  const owners = Array.from(img.parentElement.querySelectorAll('[data-area]'));
  owners.sort((a, b) => Number(a.getAttribute('data-area')) - Number(b.getAttribute('data-area')));
  const indexOf = (el) => {
    const owner = el && el.closest('[data-area]');
    return owner && overlay.contains(owner) ? Number(owner.getAttribute('data-area')) : -1;
  };
  return {box, width: overlay.viewBox.baseVal.width, height: overlay.viewBox.baseVal.height, owners, indexOf};
}

function probe(target) {
  const images = Array.from(document.images);
  const img = target.map !== '' ? images.find(i => i.getAttribute('usemap') === '#' + target.map)
                                : images[target.image];
  if (!img) throw new Error(target.map !== '' ? 'no <img usemap="#' + target.map + '">' : 'no <img> ' + target.image);
  if (!img.complete || img.naturalWidth === 0) throw new Error('the picture ' + img.src + ' did not load');
  const map = mapOf(target, img);
  const sx = map.box.width / map.width, sy = map.box.height / map.height;
  const hits = [];
  for (let y = 0; y < map.height; y += target.step)
    for (let x = 0; x < map.width; x += target.step) {
      const px = map.box.left + (x + 0.5) * sx, py = map.box.top + (y + 0.5) * sy;
      // elementFromPoint sees the viewport alone.
      if (px < scrollX || px >= scrollX + innerWidth || py < scrollY || py >= scrollY + innerHeight)
        scrollTo(px - innerWidth / 2, py - innerHeight / 2);
      hits.push(map.indexOf(document.elementFromPoint(px - scrollX, py - scrollY)));
    }
  const focusable = map.owners.map(el => {
    el.focus({preventScroll: true});
    const taken = document.activeElement === el && el.tabIndex >= 0;
    el.blur();
    return taken;
  });
  return {width: map.width, height: map.height, step: target.step, shownWidth: map.box.width,
          shownHeight: map.box.height, hits, focusable};
}
</script>
)js";
