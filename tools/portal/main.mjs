// Runs the stand-in portal with some rivals on its board:
//
//   node tools/portal/main.mjs [--port N] [--site DIR] [--key KEY]
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { startPortal } from './portal.mjs';

const text = { type: 'string' };
const { values } = parseArgs({ options: { port: text, site: text, key: text } });

const rivals = ['Amber', 'Bramble', 'Copper', 'Dusky', 'Elder', 'Frosty'].flatMap((kind) =>
  ['Badger', 'Heron', 'Marten', 'Otter', 'Wren'].map((beast) => kind + beast),
);

const { port } = await startPortal({
  port: Number(values.port ?? 0),
  site: values.site ?? fileURLToPath(new URL('../../build/web/site', import.meta.url)),
  key: values.key,
  scores: rivals.map((user, i) => ({ user, score: Math.round(50_000 * 0.8 ** i), daysAgo: (i * 7) % 40 })),
  onCall: ({ fields, signed }) => console.log(fields.a, fields.score ?? '', signed ? 'signed' : 'WRONG SIGNATURE'),
});
console.log('The game needs a host name of the portal. Open it with:');
console.log(`  chromium --host-resolver-rules="MAP *.example 127.0.0.1:${port}" http://www.halvix.example/`);
