// Avatars for the stand-in portal: a mirrored pattern in two colours, the same for the same id.
import { createHash } from 'node:crypto';
import { deflateSync, gzipSync } from 'node:zlib';

const SIDE = 48;
const CELL = 8;

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type), data]);
  const bytes = Buffer.concat([Buffer.alloc(4), body, Buffer.alloc(4)]);
  bytes.writeUInt32BE(data.length);
  // A gzip stream ends with the very checksum that PNG wants, and then a length.
  bytes.writeUInt32BE(gzipSync(body).subarray(-8).readUInt32LE(), bytes.length - 4);
  return bytes;
}

/** As a PNG file. */
export function drawAvatar(id) {
  const noise = createHash('sha256').update(id).digest();
  const colour = [...noise.subarray(-3)];
  const palette = [colour.map((channel) => 20 + channel / 4), colour.map((channel) => 127 + channel / 2)];
  const pixels = [];
  for (let y = 0; y < SIDE; y++) {
    pixels.push(0); // the row has no filter
    for (let x = 0; x < SIDE; x++) {
      const column = Math.floor(Math.min(x, SIDE - 1 - x) / CELL);
      pixels.push(...palette[(noise[Math.floor(y / CELL)] >> column) & 1]);
    }
  }
  return Buffer.concat([
    Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
    chunk('IHDR', Buffer.from([0, 0, 0, SIDE, 0, 0, 0, SIDE, 8, 2, 0, 0, 0])), // 8 bits a channel, RGB
    chunk('IDAT', deflateSync(Buffer.from(pixels))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
