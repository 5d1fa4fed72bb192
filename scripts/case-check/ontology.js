// The CASE ontology as the checker uses it: its SHACL shapes, the class
// hierarchy that the data needs for subclass targets, and the set of IRIs it
// defines.
import { readFileSync } from 'node:fs'
import N3 from 'n3'

const { namedNode, literal, quad } = N3.DataFactory

const OWL_IMPORTS = 'http://www.w3.org/2002/07/owl#imports'
const RDFS_SUBCLASS_OF = 'http://www.w3.org/2000/01/rdf-schema#subClassOf'
const SH_DEACTIVATED = namedNode('http://www.w3.org/ns/shacl#deactivated')
const TRUE = literal('true', namedNode('http://www.w3.org/2001/XMLSchema#boolean'))

// The namespaces whose IRIs must all be defined by the ontology.
export const ONTOLOGY_NAMESPACES = [
  'https://ontology.unifiedcyberontology.org/',
  'https://ontology.caseontology.org/'
]

// Shapes that review the ontology itself rather than the data; the
// reference validator switches them off.
const REVIEW_SHAPES_NAMESPACE = 'https://ontology.unifiedcyberontology.org/owl/'
const REVIEW_SHAPES = [
  'DataOneOf-shape',
  'DatatypeProperty-shacl-constraints-shape',
  'Disjointedness-AP-DP-shape',
  'Disjointedness-AP-OP-shape',
  'Disjointedness-C-DT-shape',
  'Disjointedness-DP-OP-shape',
  'ObjectProperty-shacl-constraints-shape',
  'Sequence-shape',
  'disjointUnionOf-subjects-shape',
  'hasKey-subjects-shape',
  'intersectionOf-subjects-shape',
  'onProperties-subjects-shape',
  'oneOf-subjects-shape',
  'ontologyIRI-versionIRI-prerequisite-shape',
  'propertyChainAxiom-subjects-shape',
  'unionOf-subjects-shape',
  'versionIRI-nodeKind-shape',
  'withRestrictions-subjects-shape'
]

export class Ontology {
  constructor (turtleFile) {
    const quads = new N3.Parser().parse(readFileSync(turtleFile, 'utf8'))
    // The file holds every ontology it names, so its imports are left out.
    this.shapes = new N3.Store(quads.filter(q => q.predicate.value !== OWL_IMPORTS))
    this.subclassQuads = quads.filter(q => q.predicate.value === RDFS_SUBCLASS_OF)
    this.definedIris = new Set(quads.filter(q => q.subject.termType === 'NamedNode').map(q => q.subject.value))
    for (const name of REVIEW_SHAPES) {
      const shape = namedNode(REVIEW_SHAPES_NAMESPACE + name)
      if (this.shapes.countQuads(shape, null, null, null) === 0) {
        throw new Error(`${turtleFile} has no shape ${shape.value}`)
      }
      this.shapes.addQuad(quad(shape, SH_DEACTIVATED, TRUE))
    }
  }

  defines (iri) {
    return this.definedIris.has(iri)
  }
}
