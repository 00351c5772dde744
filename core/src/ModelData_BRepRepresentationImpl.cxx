/*
 * Stores the bodies of a B-rep representation and two maps, keyed by shape, for appearances and
 * names. A null or empty value is not stored: setting it erases the entry, so a lookup gives the
 * same answer for a shape that was cleared and one that was never set. Null shapes are ignored on
 * writing and give an empty result on reading.
 */
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>

#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_RepresentationVisitor.hxx>
#include <movri/core/ModelData_Shape.hxx>

namespace movri {

// Has to agree with the equality the maps use: two shapes that count as equal need the same hash,
// or a lookup would miss the stored entry.
std::size_t ModelData_BRepRepresentationImpl::ShapeHash::operator() (const TopoDS_Shape& theShape) const noexcept
{
    return ModelData_UnorientedShapeHash() (theShape);
}

ModelData_BRepRepresentationImpl::ModelData_BRepRepresentationImpl()
    : myBodies (std::vector<ModelData_Body>())
{}

// A null list is replaced by an empty one, so the stored list starts out non-null whichever
// constructor ran.
ModelData_BRepRepresentationImpl::ModelData_BRepRepresentationImpl (const ModelData_BodyList& theBodies)
    : myBodies (theBodies.IsNull() ? ModelData_BodyList (std::vector<ModelData_Body>()) : theBodies)
{}

ModelData_BRepRepresentationImpl::~ModelData_BRepRepresentationImpl() = default;

void ModelData_BRepRepresentationImpl::Accept (ModelData_RepresentationVisitor& theVisitor)
{
    theVisitor.Visit (ModelData_BRepRepresentation (this));
}

void ModelData_BRepRepresentationImpl::AddBody (const ModelData_Body& theBody)
{
    myBodies.Append (theBody);
}

ModelData_Appearance ModelData_BRepRepresentationImpl::Appearance (const TopoDS_Shape& theShape) const
{
    if (theShape.IsNull()) {
        return ModelData_Appearance();
    }
    auto anIt = myAppearances.find (theShape);
    return anIt != myAppearances.end() ? anIt->second : ModelData_Appearance();
}

void ModelData_BRepRepresentationImpl::SetAppearance (const TopoDS_Shape& theShape,
                                                      const ModelData_Appearance& theAppearance)
{
    if (theShape.IsNull()) {
        return;
    }
    // Erasing a shape that has no entry does nothing, so clearing twice is harmless.
    if (theAppearance.IsNull()) {
        myAppearances.erase (theShape);
    } else {
        myAppearances[theShape] = theAppearance;
    }
}

Base_UTF16String ModelData_BRepRepresentationImpl::Name (const TopoDS_Shape& theShape) const
{
    if (theShape.IsNull()) {
        return Base_UTF16String();
    }
    auto anIt = myNames.find (theShape);
    return anIt != myNames.end() ? anIt->second : Base_UTF16String();
}

void ModelData_BRepRepresentationImpl::SetName (const TopoDS_Shape& theShape, const Base_UTF16String& theName)
{
    if (theShape.IsNull()) {
        return;
    }
    if (theName.IsEmpty()) {
        myNames.erase (theShape);
    } else {
        myNames[theShape] = theName;
    }
}

}
