#pragma once
// The small values the geometric-object operations of VYKGeometry take.
#include <string>

// What an attribute of a geometric object is found by.
class VYKGeoAttributeId {
 public:
  VYKGeoAttributeId() = default;
  explicit VYKGeoAttributeId(std::string name) : _name(std::move(name)) {}
  const std::string& GetName() const { return _name; }

 private:
  std::string _name;
};

// An attribute hung on a geometric object; the object does not own it.
class VYKGeoAttribute {
 public:
  virtual ~VYKGeoAttribute() = default;
};

// A question handed down a geometric object and what it is built of.
class VYKGeoQuery {
 public:
  virtual ~VYKGeoQuery() = default;
};
