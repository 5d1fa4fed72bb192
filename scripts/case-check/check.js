// Checks CASE/UCO JSON-LD bundles against the CASE ontology, with the same
// verdict as the reference validator: a bundle conforms only when there is
// no result at all, whatever its severity.
//
//   node check.js ONTOLOGY.ttl FILE.jsonld [...]
//
// Exit status: 0 when every file conforms, 1 when one does not, 2 when a
// file cannot be read or is not JSON, or on a usage error.
import rdf from '@zazuko/env-node'
import N3 from 'n3'
import Validator from 'shacl-engine/Validator.js'
import { targetResolvers, validations } from 'shacl-engine/sparql.js'
import { UnreadableBundle, bundleQuads, readBundle } from './bundle.js'
import { ONTOLOGY_NAMESPACES, Ontology } from './ontology.js'

const SH = 'http://www.w3.org/ns/shacl#'

function termText (term) {
  if (!term) return '-'
  if (term.termType === 'Literal') {
    const suffix = term.language ? `@${term.language}` : `^^<${term.datatype.value}>`
    return JSON.stringify(term.value) + suffix
  }
  return term.termType === 'BlankNode' ? `_:${term.value}` : term.value
}

function pathText (path) {
  if (!path || path.length === 0) return '-'
  return path.map(step => {
    const predicates = step.predicates.map(p => p.value).join('|')
    const inverse = step.start === 'object' ? '^' : ''
    const quantifier = { oneOrMore: '+', zeroOrMore: '*', zeroOrOne: '?' }[step.quantifier] || ''
    return inverse + predicates + quantifier
  }).join('/')
}

function resultLine ({ severity, focus, path, value, message }) {
  const shown = value ? ` (value ${value})` : ''
  return `  ${severity} | focus ${focus} | path ${path} | ${message}${shown}`
}

function shapeResults (report) {
  return report.results.map(result => ({
    severity: result.severity.value.replace(SH, ''),
    focus: termText(result.focusNode && result.focusNode.term),
    path: pathText(result.path),
    value: result.value && result.value.term ? termText(result.value.term) : null,
    message: result.message.map(m => m.value).join(' ') || `${result.constraintComponent.value.replace(SH, '')} not met`
  }))
}

// Every ontology-namespace IRI of the data that the ontology does not
// define, once, where it is first used: a misspelt class or property
// meets no shape and would otherwise pass unnoticed.
function undefinedIriResults (quads, ontology) {
  const found = new Map()
  const note = (iri, q) => {
    if (!found.has(iri) && ONTOLOGY_NAMESPACES.some(ns => iri.startsWith(ns)) && !ontology.defines(iri)) {
      found.set(iri, q)
    }
  }
  for (const q of quads) {
    for (const term of [q.subject, q.predicate, q.object, q.graph]) {
      if (term.termType === 'NamedNode') note(term.value, q)
      if (term.termType === 'Literal') note(term.datatype.value, q)
    }
  }
  return [...found].map(([iri, q]) => ({
    severity: 'Violation',
    focus: termText(q.subject),
    path: q.predicate.value,
    value: null,
    message: `not defined by the ontology: ${iri}`
  }))
}

async function check (file, ontology, validator) {
  const document = readBundle(file)
  let quads
  try {
    quads = await bundleQuads(document)
  } catch (error) {
    return [resultLine({ severity: 'Violation', focus: '-', path: '-', value: null, message: jsonLdErrorText(error) })]
  }
  // The class hierarchy goes with the data, so that a shape aimed at a
  // class also reaches the instances of its subclasses. N3's store: with
  // the environment's own dataset, SPARQL targets at times never finish.
  const data = new N3.Store([...quads, ...ontology.subclassQuads])
  const report = await validator.validate({ dataset: data })
  return [...shapeResults(report), ...undefinedIriResults(quads, ontology)]
    .map(resultLine)
    .sort()
}

function jsonLdErrorText (error) {
  const event = error.details && error.details.event
  const what = event ? `${event.message} ${JSON.stringify(event.details)}` : error.message
  return `not valid JSON-LD: ${what}`
}

async function main ([ontologyFile, ...files]) {
  if (!ontologyFile || files.length === 0) {
    console.error('usage: node check.js ONTOLOGY.ttl FILE.jsonld [...]')
    return 2
  }
  const ontology = new Ontology(ontologyFile)
  const validator = new Validator(ontology.shapes, { factory: rdf, targetResolvers, validations })
  let status = 0
  for (const file of files) {
    checking = file
    try {
      const lines = await check(file, ontology, validator)
      console.log(lines.length === 0 ? `${file}: conforms` : [`${file}: does not conform`, ...lines].join('\n'))
      if (lines.length > 0 && status === 0) status = 1
    } catch (error) {
      if (!(error instanceof UnreadableBundle)) throw error
      console.error(`check-case: ${error.message}`)
      status = 2
    }
  }
  return status
}

// A validation that never settles ends the program with status 13 and no
// word; say which file it was.
let checking = null
process.on('exit', () => {
  if (process.exitCode === 13) console.error(`check-case: the check of ${checking} did not finish`)
})

process.exitCode = await main(process.argv.slice(2))
