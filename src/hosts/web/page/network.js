// The game's requests. Each is answered or refused once, within a bounded time and size.

const TIMEOUT_MS = 30_000;
const LARGEST_BODY = 2 << 20;
const LARGEST_IMAGE_SIDE = 256;

export function successful(response) {
  if (!response.ok) throw new Error(`HTTP status ${response.status}`);
  return response;
}

/** The bytes of a response, of which there may be `limit` at most. */
export async function readBody(response, limit, progress = () => {}) {
  const reader = response.body?.getReader();
  const bytes = new Uint8Array(limit);
  let length = 0;
  for (let chunk; (chunk = (await reader?.read())?.value); length += chunk.length) {
    if (length + chunk.length > limit) {
      await reader.cancel();
      throw new Error(`longer than ${limit} bytes`);
    }
    bytes.set(chunk, length);
    progress(chunk.length);
  }
  return bytes.subarray(0, length);
}

async function fetchBytes(address, options, vet = (response) => response) {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(new Error('no answer in time')), TIMEOUT_MS);
  try {
    return await readBody(vet(await fetch(address, { ...options, signal: controller.signal })), LARGEST_BODY);
  } finally {
    clearTimeout(timer);
  }
}

async function decodeImage(bytes) {
  const image = await createImageBitmap(new Blob([bytes]));
  const scale = Math.min(1, LARGEST_IMAGE_SIDE / Math.max(image.width, image.height));
  const [width, height] = [image.width, image.height].map((side) => Math.max(1, Math.round(side * scale)));
  const context = Object.assign(document.createElement('canvas'), { width, height }).getContext('2d');
  context.drawImage(image, 0, 0, width, height);
  image.close();
  return context.getImageData(0, 0, width, height);
}

export class Network {
  #program;

  constructor(program) {
    this.#program = program;
  }

  post(request, address, form, [headerName, headerValue]) {
    const headers = { 'Content-Type': 'application/x-www-form-urlencoded' };
    if (headerName) headers[headerName] = headerValue.replace(/[^ -~]/g, '');
    // The portal gives its verdict in the body, whatever the status.
    const reply = fetchBytes(address, { method: 'POST', headers, body: form });
    this.#settle(
      request,
      reply.then((data) => ({ data, width: 0 })),
    );
  }

  loadImage(request, address) {
    this.#settle(request, fetchBytes(address, {}, successful).then(decodeImage));
  }

  async #settle(request, result) {
    try {
      const { data, width } = await result;
      this.#program.fillInbox(data);
      this.#program.calls.answerRequest(request, width);
    } catch (error) {
      this.#program.fillInbox(error.message);
      this.#program.calls.refuseRequest(request);
    }
  }
}
