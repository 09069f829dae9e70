// The stand-in portal's scores, and the XML in which it tells of them.

const DAY = 24 * 60 * 60;
const PERIODS = Object.entries({ alltime: Infinity, month: 30 * DAY, week: 7 * DAY, day: DAY });

const now = () => Math.floor(Date.now() / 1000);
const escapeXml = (text) => text.replace(/[<>&"]/g, (character) => `&#${character.charCodeAt(0)};`);
const element = (name, content) => `<${name}>${content}</${name}>`;

export class Scores {
  #rows = [];

  constructor(seeds) {
    for (const seed of seeds) this.add(seed);
  }

  static markup({ id, score, time, user, metadata }) {
    return `<score i="${id}" s="${score}" t="${time}" u="${escapeXml(user)}">${escapeXml(metadata)}</score>`;
  }

  /** Ids count from 1 in the order of adding. */
  add({ user, score, level = 'burst', mode = '', metadata = '', daysAgo = 0 }) {
    const row = { id: this.#rows.length + 1, user, score, level, mode, metadata, time: now() - daysAgo * DAY };
    this.#rows.push(row);
    return row;
  }

  board({ range = 'all', limit = 20, ...query }) {
    const periods = PERIODS.filter(([name]) => range === 'all' || range === name);
    const rowsOf = (span) => this.#ranked(query, span).slice(0, limit).map(Scores.markup).join('');
    return element('scores', periods.map(([name, span]) => element(name, rowsOf(span))).join(''));
  }

  /** On a board with one row a player, the rank of the player's best. */
  ranks(row, query) {
    const matches = (other) => (query.unique === '1' ? other.user === row.user : other === row);
    const rankIn = (span) => this.#ranked(query, span).findIndex(matches) + 1;
    return element('ranks', PERIODS.map(([name, span]) => element(name, rankIn(span))).join(''));
  }

  #ranked({ level, mode, sort, unique }, span) {
    const rows = this.#rows.filter((row) => row.level === level && row.mode === mode && now() - row.time < span);
    rows.sort((a, b) => (sort === 'asc' ? a.score - b.score : b.score - a.score));
    const seen = new Set();
    return unique === '1' ? rows.filter(({ user }) => !seen.has(user) && seen.add(user)) : rows;
  }
}
