// usage: node tools/serve/main.mjs FOLDER [PORT]
//
// The port is fixed by default because a browser keeps a page's saves under its address.
import http from 'node:http';
import { serveFile } from './site.mjs';

const [folder, port = 8137] = process.argv.slice(2);
const server = http.createServer((request, response) => serveFile(folder, request, response));
server.on('error', (error) => {
  console.error(`Port ${port} cannot be used (${error.code}); name another, as in ./play web 9000`);
  process.exit(1);
});
server.listen(Number(port), '127.0.0.1', () => {
  console.log(`Marrowick is at http://localhost:${server.address().port}/ (Ctrl+C stops the server)`);
});
