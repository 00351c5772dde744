#include <movri/core/ModelAlgo_BoundingBox.hxx>

#include <movri/core/Base_Logger.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <BRepBndLib.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>

#include <cmath>

namespace movri {

namespace {

bool IsRigid (const gp_Trsf& theTrsf)
{
    return std::abs (theTrsf.ScaleFactor() - 1.) <= Precision::Confusion() && !theTrsf.IsNegative();
}

//! The box of theShape, as BRepBndLib gives it (from triangulations and
//! polygons where the shape holds them). Where OCCT cannot evaluate a part of
//! the shape (an edge whose range runs backwards, say), the box is made face
//! by face and edge by edge, and the parts it cannot evaluate are left out,
//! told in one log line.
Bnd_Box ShapeBox (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    try {
        BRepBndLib::Add (theShape, aBox, Standard_True);
        return aBox;
    } catch (const Standard_Failure&) {
        aBox.SetVoid();
    }
    int aNbLeftOut = 0;
    const auto anAdd = [&aBox, &aNbLeftOut] (const TopoDS_Shape& thePart) {
        try {
            Bnd_Box aPartBox;
            BRepBndLib::Add (thePart, aPartBox, Standard_True);
            aBox.Add (aPartBox);
        } catch (const Standard_Failure&) {
            ++aNbLeftOut;
        }
    };
    // The parts as BRepBndLib walks them: faces, edges outside faces, vertices outside edges.
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        anAdd (anExp.Current());
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE, TopAbs_FACE); anExp.More(); anExp.Next()) {
        anAdd (anExp.Current());
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        anAdd (anExp.Current());
    }
    MOVRI_LOG (3, "ModelAlgo_BoundingBox: " << aNbLeftOut << (aNbLeftOut == 1 ? " face or edge is" : " faces or edges are")
                      << " left out of a box: OCCT cannot evaluate " << (aNbLeftOut == 1 ? "its" : "their") << " geometry");
    return aBox;
}

}

void ModelAlgo_BoundingBox::Compute (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf,
                                     ModelData_Box& theBox)
{
    if (theShape.IsNull()) {
        return;
    }
    const gp_Trsf& aTrsf = theTrsf.ToOCC();
    if (theTrsf.IsIdentity()) {
        theBox.Add (ModelData_Box (ShapeBox (theShape.ToOCC())));
    } else if (IsRigid (aTrsf)) {
        // Boxing the moved shape is tighter than moving the box's corners.
        theBox.Add (ModelData_Box (ShapeBox (theShape.ToOCC().Moved (TopLoc_Location (aTrsf)))));
    } else {
        theBox.Add (ModelData_Box (ShapeBox (theShape.ToOCC())).Transform (theTrsf));
    }
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Shape& theShape, ModelData_Box& theBox)
{
    Compute (theShape, ModelData_Transformation(), theBox);
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Representation& theRep, const ModelData_Transformation& theTrsf,
                                     ModelData_Box& theBox)
{
    if (const ModelData_BRepRepresentation aBRep = ModelData_BRepRepresentation::Cast (theRep); !aBRep.IsNull()) {
        for (const ModelData_Body& aBody : aBRep.Get()) {
            Compute (aBody, theTrsf, theBox);
        }
        return;
    }
    if (const ModelData_PolyRepresentation aPoly = ModelData_PolyRepresentation::Cast (theRep); !aPoly.IsNull()) {
        for (const ModelData_PolyVertexSet& aSet : aPoly.Get()) {
            Compute (aSet, theTrsf, theBox);
        }
    }
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Representation& theRep, ModelData_Box& theBox)
{
    Compute (theRep, ModelData_Transformation(), theBox);
}

void ModelAlgo_BoundingBox::Compute (const ModelData_PolyVertexSet& theSet, const ModelData_Transformation& theTrsf,
                                     ModelData_Box& theBox)
{
    const ModelData_PolyVertexSetImpl* anImpl = theSet.VertexSetImpl();
    if (!anImpl || anImpl->NumberOfVertices() == 0) {
        return;
    }
    const ModelData_Transformation aTrsf = theTrsf.Multiplied (anImpl->Transformation());
    const bool isIdentity = aTrsf.IsIdentity();
    ModelData_Box aBox;
    for (const ModelData_Point& aPoint : anImpl->Coordinates()) {
        aBox.Add (isIdentity ? aPoint : aPoint.Transformed (aTrsf));
    }
    theBox.Add (aBox);
}

}
