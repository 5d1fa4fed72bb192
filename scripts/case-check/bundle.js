// A JSON-LD bundle as RDF, without fetching anything: every context must be
// in the file itself.
import { readFileSync } from 'node:fs'
import jsonld from 'jsonld'
import N3 from 'n3'

// A file that cannot be read or is not JSON: not a bundle at all.
export class UnreadableBundle extends Error {}

export function readBundle (file) {
  let text
  try {
    text = readFileSync(file, 'utf8')
  } catch (error) {
    throw new UnreadableBundle(`${file}: cannot read: ${error.message}`)
  }
  try {
    return JSON.parse(text)
  } catch (error) {
    throw new UnreadableBundle(`${file}: not JSON: ${error.message}`)
  }
}

async function refuseRemote (url) {
  throw new Error(`remote context ${url} is not fetched`)
}

// The bundle's quads. Safe mode makes a key or value that JSON-LD would
// drop silently an error, so that nothing in the file escapes the check.
export async function bundleQuads (document) {
  const nquads = await jsonld.toRDF(document, {
    format: 'application/n-quads',
    safe: true,
    documentLoader: refuseRemote
  })
  return new N3.Parser({ format: 'N-Quads' }).parse(nquads)
}
