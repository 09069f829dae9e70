// A stand-in for the sponsor portal: the built page, avatars and the web service, on the loopback only. It answers to
// any host name and keeps its scores in memory. It shares no code with the game's client, so each checks the other.
import { createHash } from 'node:crypto';
import http from 'node:http';
import { text } from 'node:stream/consumers';
import { serveFile } from '../serve/site.mjs';
import { drawAvatar } from './avatar.mjs';
import { Scores } from './scores.mjs';

/** The key of a build that was given none of its own. */
export const PLACEHOLDER_KEY = 'cGxhY2Vob2xkZXIta2V5LW9mLXRoZS1nYW1lLTAwMDA=';

const ENDPOINTS = ['/api/api.php', '/api.php'];
const AVATAR = /^\/img\/avatar\/user\/(\d+)_small\.png$/;
const PAGE_HEADER = 'x-halvix-flash';
// The page, the service and the avatars have different host names.
const OPEN_TO_ALL = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': PAGE_HEADER };

const compare = (a, b) => Number(a > b) - Number(a < b);

/** The key, then every field but `h` as its name and value, in order of name, with nothing between them. */
function signatureOf(form, key) {
  const pairs = [...form].filter(([name]) => name !== 'h');
  pairs.sort((a, b) => compare(a[0], b[0]) || compare(a[1], b[1]));
  return createHash('md5')
    .update(key + pairs.flat().join(''))
    .digest('hex');
}

const success = (content) => `<reply><status>1</status>${content}</reply>`;
const failure = (reason) => `<reply><status>0</status><error>${reason}</error></reply>`;

function act(scores, player, fields) {
  if (fields.a === 'getScoreboard') return success(scores.board(fields));
  if (fields.a !== 'sendScore') return failure('unknown call');
  const { level, mode, metadata, sort, unique } = fields;
  const score = Number(fields.score);
  if (!Number.isFinite(score)) return failure('the score is no number');
  const row = scores.add({ user: player, score, level, mode, metadata });
  const query = { level, mode, sort, unique };
  const ranks = fields.flags & 1 ? scores.ranks(row, query) : '';
  return success(Scores.markup(row) + ranks + (fields.flags & 2 ? scores.board(query) : ''));
}

/**
 * Starts the portal, on a free port unless `port` is given.
 *
 * Options: `site`, the folder of the built page; `key`, the game's; `player`, the name that sent scores are filed
 * under; `scores`, those that it starts with (see Scores.add); `onCall`, told of each entry of `calls`.
 *
 * Answers `port`, `close()`, and what has been asked so far: `avatars`, the ids, and `calls`, each with its `host`,
 * `path`, `page` (the client's header), `fields` and `signed`. A text put into `nextReply` answers the next call.
 */
export async function startPortal({ site, port = 0, key = PLACEHOLDER_KEY, player = 'You', scores = [], onCall } = {}) {
  const kept = new Scores(scores);
  const portal = { calls: [], avatars: [], nextReply: undefined };

  async function answerCall(request, path) {
    const form = new URLSearchParams(await text(request));
    const fields = Object.fromEntries(form);
    const signed = fields.h === signatureOf(form, key);
    const call = { host: request.headers.host, path, page: request.headers[PAGE_HEADER], fields, signed };
    portal.calls.push(call);
    onCall?.(call);
    const reply = portal.nextReply ?? (signed ? act(kept, player, fields) : failure('wrong signature'));
    portal.nextReply = undefined;
    return reply;
  }

  const server = http.createServer((request, response) => {
    const [path] = request.url.split('?');
    const send = (type, body) => response.writeHead(200, { ...OPEN_TO_ALL, 'Content-Type': type }).end(body);
    const avatar = AVATAR.exec(path);
    if (request.method === 'OPTIONS') {
      response.writeHead(204, OPEN_TO_ALL).end();
    } else if (request.method === 'POST' && ENDPOINTS.includes(path)) {
      answerCall(request, path).then(
        (reply) => send('text/xml; charset=utf-8', reply),
        () => response.destroy(),
      );
    } else if (avatar) {
      portal.avatars.push(Number(avatar[1]));
      send('image/png', drawAvatar(avatar[1]));
    } else if (site) {
      serveFile(site, request, response);
    } else {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => server.once('error', reject).listen(port, '127.0.0.1', resolve));
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return Object.assign(portal, { port: server.address().port, close });
}
