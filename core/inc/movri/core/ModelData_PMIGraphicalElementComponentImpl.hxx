/*
 * Keeps the data of a PMI component in one flat record, where the type id given at construction
 * tells which public fields carry meaning.
 */
#ifndef _ModelData_PMIGraphicalElementComponentImpl_HeaderFile
#define _ModelData_PMIGraphicalElementComponentImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Direction2d.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_TypeId.hxx>

namespace movri {

//! Implementation of every PMI component kind; each kind uses the fields it needs.
class MOVRICORE_EXPORT ModelData_PMIGraphicalElementComponentImpl : public Base_HandledObject
{
public:
    explicit ModelData_PMIGraphicalElementComponentImpl (ModelData_TypeId theType) : myType (theType) {}
    ~ModelData_PMIGraphicalElementComponentImpl() override;

    ModelData_TypeId             myType;
    ModelData_IndexedTriangleSet myTriangles;
    ModelData_Shape              myOutline;
    Base_UTF16String             myText;
    // The derived symbol implementation returns this as its Position(), so it must stay a point in
    // the element's plane.
    ModelData_Point2d            myOrigin;
    ModelData_Direction2d        myDirection;
    // The constructor sets only myType, so without this initializer the size would be
    // indeterminate for kinds that never assign it.
    float                        myFontSize = 1.f;
};

}

#endif
