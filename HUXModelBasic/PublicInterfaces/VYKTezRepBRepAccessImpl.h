#pragma once
// The base of the transient grid element objects: a point, a line or a plane picked on a
// cartesian grid of a working support. It holds which grid was picked (weakly: the object
// survives the grid), where the pick hit and which element of the grid it stands for; none of
// the three changes after construction. It answers the linkable-object operations, the path, the
// orientation and the connector, and turns the picked element into a persistent grid feature
// through the grid sub-element factory of the grid's feature container (FeaturizeF).
//
// The kind of feature follows the object's class (grid line, point or plane), not its element
// type; an object of this class itself featurizes nothing. Grid element objects are made only by
// the pick machinery, with the constructor: CreateItself gives null, and the class is not entered
// in the class dictionary. No operation catches an error: what the platform services raise
// reaches the caller.
#include "VYKBaseUnknown_WR.h"
#include "VYKGeometry.h"
#include "VYKIConnectable.h"
#include "VYKIContainer.h"
#include "VYKIGeometricalElement.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecObject.h"
#include "VYKImplementationAdapter.h"
#include "VYKListValVYKUnicodeString.h"
#include "VYKMathPoint.h"
#include "VYKMathTransformation.h"
#include "VYKMetaClass.h"
#include "VYKMfRepBRepAccessElementType.h"
#include "VYKPathElement.h"

// The featurize operations that answer what FeaturizeF() answers, whatever their arguments:
//   HUX_TEZ_FEATURIZE_AS_F(Operation, (parameters))
#define HUX_TEZ_FEATURIZE_OPERATIONS(X)                                                                  \
  X(FeaturizeR, ())                                                                                      \
  X(FeaturizeR, (unsigned long))                                                                         \
  X(FeaturizeR, (const VYKBaseUnknown_var&))                                                             \
  X(FeaturizeR, (const VYKBaseUnknown_var&, unsigned long))                                              \
  X(FeaturizeR, (const VYKIPrtContainer_var&))                                                           \
  X(FeaturizeR, (const VYKIContainer_var&, const VYKIGeometricalElement_var&, const VYKIContainer_var&)) \
  X(FeaturizeBorder, ())                                                                                 \
  X(FeaturizeBorder, (unsigned long))                                                                    \
  X(FeaturizeBorder, (const VYKBaseUnknown_var&))                                                        \
  X(FeaturizeBorder, (const VYKBaseUnknown_var&, unsigned long))                                         \
  X(FeaturizeBorder, (const VYKIPrtContainer_var&))                                                      \
  X(FeaturizeBorder, (const VYKIContainer_var&, const VYKIGeometricalElement_var&))                      \
  X(FeaturizeWire, ())                                                                                   \
  X(FeaturizeWire, (unsigned long))                                                                      \
  X(FeaturizeWire, (const VYKBaseUnknown_var&))                                                          \
  X(FeaturizeWire, (const VYKBaseUnknown_var&, unsigned long))                                           \
  X(FeaturizeWire, (const VYKIPrtContainer_var&))                                                        \
  X(FeaturizeWire, (const VYKIContainer_var&, const VYKIGeometricalElement_var&))                        \
  X(FeaturizeIntersectionRedge, ())                                                                      \
  X(FeaturizeIntersectionRedge, (unsigned long))                                                         \
  X(FeaturizeIntersectionRedge, (const VYKBaseUnknown_var&))                                             \
  X(FeaturizeIntersectionRedge, (const VYKBaseUnknown_var&, unsigned long))                              \
  X(FeaturizeF, (unsigned long))                                                                         \
  X(FeaturizeF, (const VYKIContainer_var&, const VYKIContainer_var&))

class VYKExport VYKTezRepBRepAccessImpl : public VYKImplementationAdapter {
  VYKDeclareClass;

 public:
  // Stores what it is given, validating nothing: an empty master, any point, any type.
  VYKTezRepBRepAccessImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                          VYKMfRepBRepAccessElementType elementType);
  // Null: grid element objects are made only with the constructor.
  static VYKBaseUnknown* CreateItself();

  // The linkable-object operations the class answers itself.
  // Null.
  char* GetName(VYKNameKind kind) override;
  // A symbolic link to the object's implementation (a new reference).
  VYKISymbolicLink* GetSymbolicLink() override;
  // 16 octets: 0, 1, the master's B-Rep number and the element type, each a 32-bit integer in
  // the stored (little-endian) order; the flag 0. Two picks on one grid with one element type
  // share it, whatever their picked points.
  void GetIdentifier(_SEQUENCE_octet& identifier, unsigned char& flag) override;
  // The document of the master's B-Rep container; null without one.
  VYKIDocument* GetDocument() override;
  // Empty octet sequences.
  _SEQUENCE_octet GetName_B(VYKNameKind kind) override;
  _SEQUENCE_octet GetAdditionalInfos() override;
  _SEQUENCE_octet GetLastModificationId() override;

  // What the grid sub-element factory reads, in this order: the master (empty once it is
  // gone), a copy of the picked point, the element type.
  virtual VYKMathPoint GetMathPickedPoint();
  virtual VYKBaseUnknown_var GetMasterFeature();
  virtual VYKMfRepBRepAccessElementType GetWYDRepOrientation();
  // The master's interface of that name, by the query by name (a new reference the caller
  // releases); null once the master is gone or without that interface.
  VYKBaseUnknown* GetNamingContext(const char* interfaceName) override;
  _SEQUENCE_octet GetLocatorType() override;

  // The persistent grid feature made of the picked element by the sub-element factory of the
  // master's feature container: a grid line, point or plane as the class is one; empty when
  // the master is gone, the class is none of the three or the container has no such factory.
  virtual VYKISpecObject_var FeaturizeF();
#define HUX_TEZ_FEATURIZE_AS_F(Operation, Parameters) virtual VYKISpecObject_var Operation Parameters;
  HUX_TEZ_FEATURIZE_OPERATIONS(HUX_TEZ_FEATURIZE_AS_F)
#undef HUX_TEZ_FEATURIZE_AS_F

  // A new path (the caller releases it) that ends with the object: the path of the grid's
  // father, or of the master's feature container when the document does not authorise going
  // through it; a new empty path when neither answers.
  virtual VYKPathElement* ExtractPathElement();
  // 0 and (0, 0, 0), whatever the argument.
  virtual int GetOrientation(const VYKBaseUnknown_var& context = VYKBaseUnknown_var());
  virtual VYKMathPoint GetFavoritePoint(const VYKBaseUnknown_var& context) const;

  // The master's B-Rep container: the master itself when it is a container; empty otherwise.
  VYKIContainer_var GetBRepContainer() const;

  // The geometric-object operations that the point, line and plane interfaces reach. None reads
  // the object: the default tolerance; null, 0 or false; or a refusal (impossible operation, or
  // not yet implemented) after the trace hook. IsATypeOf refuses here: each grid element class
  // answers its own codes.
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) virtual Result Name Parameters Qualifier;
#include "VYKGeometry.def"
#undef VYK_OPERATION

  // The connector.
  // The master's VYKIConnectable; empty once the master is gone or without one.
  VYKIConnectable_var GiveAssociatedConnectable();
  // Nothing.
  void SetConnectorElement(VYKILinkableObject_var element);
  // Empty string; null lists.
  VYKUnicodeString GiveConnectorType();
  VYKListValVYKBaseUnknown_var* ListConnections();
  VYKListValVYKUnicodeString* ListFamilies();
  // A new identity transformation the caller deletes.
  VYKMathTransformation* GiveContext();
  // The object alone, whatever the arguments.
  VYKListValVYKBaseUnknown_var Evaluate(const char* name, VYKMathTransformation* context);
  // The object's own linkable-object interface.
  VYKILinkableObject_var GiveReferenceObject();

 protected:
  ~VYKTezRepBRepAccessImpl() override;

 private:
  VYKBaseUnknown_WR _master;
  VYKMathPoint _pickedPoint;
  VYKMfRepBRepAccessElementType _elementType;
};

// The exported tie creation function of a grid element class for one interface.
#define HUX_TEZ_DECLARE_GRID_TIE(Itf, Class) \
  VYKExport VYKBaseUnknown* CreateTIE##Itf##Class(VYKBaseUnknown* extended, const IID& iid);
