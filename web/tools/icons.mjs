// Writes the program's icon, the nine-square mosaic the desktop draws (src/gui/draw/ProgramIcons.cpp),
// as PNG files for the page and its manifest: icons/kilu-SIZE.png for each size given.
// Usage: node icons.mjs FOLDER SIZE...
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { deflateSync } from "node:zlib";

const Red = [255, 0, 0], Lime = [0, 255, 0], Blue = [0, 0, 255], Magenta = [255, 0, 255], Teal = [0, 128, 128];
// The mosaic's squares row by row: the first colour, the second (the lower triangle of a cut
// square), and the cut: 0 none, 1 top-left to bottom-right, 2 top-right to bottom-left.
const Tiles = [
  [[Red, Red, 0], [Lime, Lime, 0], [Blue, Magenta, 1]],
  [[Teal, Red, 2], [Magenta, Magenta, 0], [Lime, Lime, 0]],
  [[Blue, Blue, 0], [Red, Teal, 1], [Teal, Teal, 0]],
];

// The mosaic's pixels, RGB row by row, as the desktop's drawing fills them at ratio 1.
export function mosaic(size) {
  const pixels = Buffer.alloc(size * size * 3);
  const edges = [0, Math.trunc(size / 3), size - Math.trunc(size / 3), size];
  const fill = (y, from, to, colour) => {
    for (let x = Math.max(from, 0); x < Math.min(to, size); ++x) pixels.set(colour, (y * size + x) * 3);
  };
  for (let row = 0; row < 3; ++row)
    for (let col = 0; col < 3; ++col) {
      const [first, second, cut] = Tiles[row][col];
      const left = edges[col], w = edges[col + 1] - edges[col], h = edges[row + 1] - edges[row];
      for (let j = 0; j < h; ++j) {
        const y = edges[row] + j;
        const lower = cut === 0 ? 0 : Math.min(w, Math.trunc((j * w + h - 1) / h));
        if (cut === 2) {
          fill(y, left, left + w - lower, first);
          fill(y, left + w - lower, left + w, second);
        } else {
          fill(y, left, left + lower, second);
          fill(y, left + lower, left + w, first);
        }
      }
    }
  return pixels;
}

const CrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CrcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "latin1");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

export function png(size, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const rows = Buffer.alloc(size * (size * 3 + 1));
  for (let y = 0; y < size; ++y) rgb.copy(rows, y * (size * 3 + 1) + 1, y * size * 3, (y + 1) * size * 3);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
                        chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

const [folder, ...sizes] = process.argv.slice(2);
if (folder) {
  mkdirSync(path.join(folder, "icons"), { recursive: true });
  for (const size of sizes.map(Number))
    writeFileSync(path.join(folder, "icons", `kilu-${size}.png`), png(size, mosaic(size)));
}
