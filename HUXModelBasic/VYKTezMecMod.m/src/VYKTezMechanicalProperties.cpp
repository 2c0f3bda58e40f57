/*
 * Defines the extension that provides the mechanical properties interface, with its metaclass
 * written out by hand, and enters it in the class dictionary. The static registration object calls
 * MetaObject, which builds the metaclass on first use and shares it afterwards.
 */
#include "VYKTezMechanicalProperties.h"

#include "VYKFillDictionary.h"
#include "VYKTezLibrary.h"

// Initialised to a constant, so it is already null when the static registration object at the end
// calls MetaObject.
VYKMetaClass* VYKTezMechanicalProperties::meta_object = nullptr;

const char* VYKTezMechanicalProperties::ClassName() { return "VYKTezMechanicalProperties"; }

// The base metaclass is the interface's, not the adapter's: the class stands for the
// interface in the dictionary.
VYKMetaClass* VYKTezMechanicalProperties::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject(ClassName(), 4, VYKIMechanicalProperties::MetaObject(), "HUXGeom",
                                         VYKTezLibraryName, sizeof(VYKTezMechanicalProperties));
  return meta_object;
}

VYKTezMechanicalProperties::VYKTezMechanicalProperties() = default;
VYKTezMechanicalProperties::~VYKTezMechanicalProperties() = default;

VYKBaseUnknown* VYKTezMechanicalProperties::CreateItself() { return new VYKTezMechanicalProperties; }

// The dictionary calls this to attach the extension to an object; CreateItself is passed on as the
// function that makes the instance.
VYKBaseUnknown* CreateBOAVYKIMechanicalPropertiesVYKTezMechanicalProperties(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezMechanicalProperties::MetaObject(), iid,
                     VYKTezMechanicalProperties::CreateItself);
}

static VYKFillDictionary g_registerMechanicalProperties(VYKTezMechanicalProperties::MetaObject(),
                                                        VYKIMechanicalProperties::MetaObject(),
                                                        CreateBOAVYKIMechanicalPropertiesVYKTezMechanicalProperties,
                                                        nullptr, 1);
