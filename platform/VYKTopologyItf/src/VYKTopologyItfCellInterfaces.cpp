// Identifiers and metaclasses of the cell and domain interfaces of VYKTopologyItf, and what a
// body answers by default: nothing, an empty body.
#include "VYKBody.h"
#include "VYKCell.h"
#include "VYKDomain.h"
#include "VYKEdge.h"
#include "VYKFace.h"
#include "VYKMetaClass.h"
#include "VYKVertex.h"

VYKImplementInterface(VYKCell, VYKBaseUnknown)
VYKImplementInterface(VYKVertex, VYKCell)
VYKImplementInterface(VYKEdge, VYKCell)
VYKImplementInterface(VYKFace, VYKCell)
VYKImplementInterface(VYKDomain, VYKBaseUnknown)

int VYKBody::GetNbDomains() { return 0; }
VYKDomain_var VYKBody::GetDomain(int) { return nullptr; }
int VYKBody::GetNbCells(int) { return 0; }
VYKCell_var VYKBody::GetCell(int, int) { return nullptr; }
