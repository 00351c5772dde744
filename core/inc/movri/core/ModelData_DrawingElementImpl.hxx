#ifndef _ModelData_DrawingElementImpl_HeaderFile
#define _ModelData_DrawingElementImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingLayer.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_TextProperties.hxx>
#include <movri/core/ModelData_TypeId.hxx>

#include <vector>

namespace movri {

//! Implementation of every drawing element kind. Each kind uses the fields it
//! needs (its handle class says which); the rest stay empty.
class MOVRICORE_EXPORT ModelData_DrawingElementImpl : public Base_HandledObject
{
public:
    explicit ModelData_DrawingElementImpl (ModelData_TypeId theType) : myType (theType) {}
    ~ModelData_DrawingElementImpl() override;

    ModelData_TypeId                      myType;
    ModelData_DrawingLayer                myLayer;
    // Texts.
    Base_UTF16String                      myText;
    ModelData_Point2d                     myOrigin;
    ModelData_TextProperties              myTextProperties;
    // Curves of curve sets and contours, points of point sets and named points of dimensions.
    std::vector<ModelData_Curve2d>        myCurves;
    std::vector<ModelData_Point2d>        myPoints;
    // Nested elements: hatch contours, leader branches; with an int per element (contour types).
    std::vector<ModelData_DrawingElement> myElements;
    std::vector<int>                      myElementCodes;
    // Single nested elements: the text of dimensions and leaders; the geometry of
    // tables, frames, signs and leader contents; the supplementary leader geometry.
    ModelData_DrawingElement              myTextElement;
    ModelData_DrawingElement              myGeometry;
    ModelData_DrawingElement              mySupplementaryGeometry;
    // Numbers: measured value; arrowhead placement, pattern, style, rotation type,
    // extension-line type; starts-from-centre and pointer flags.
    double                                myValue = 0.;
    int                                   myCode1 = 0;
    int                                   myCode2 = 0;
    bool                                  myFlag  = false;
};

}

#endif
