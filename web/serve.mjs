// Serves one folder on 127.0.0.1 (never beyond the machine), for the page and its tests.
// Usage: node serve.mjs FOLDER [PORT]; as a module: `const server = await serve(folder, port)`
// (port 0 takes a free one: server.address().port).
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
};

export function serve(folder, port = 0) {
  const root = normalize(folder) + sep;
  const server = createServer((request, response) => {
    // Only files inside the folder: a path that climbs out of it (or does not decode) is not found.
    let size = -1;
    let file = '';
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (file.startsWith(root) && statSync(file).isFile()) size = statSync(file).size;
    } catch {
      size = -1;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
    } else if (size < 0) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    } else {
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                                'Content-Length': size, 'Cache-Control': 'no-cache' });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8640'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`Orrery is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
