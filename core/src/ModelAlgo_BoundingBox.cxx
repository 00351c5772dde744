#include <movri/core/ModelAlgo_BoundingBox.hxx>

#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <BRepBndLib.hxx>
#include <TopLoc_Location.hxx>

#include <cmath>

namespace movri {

namespace {

bool IsRigid (const gp_Trsf& theTrsf)
{
    return std::abs (theTrsf.ScaleFactor() - 1.) <= Precision::Confusion() && !theTrsf.IsNegative();
}

}

void ModelAlgo_BoundingBox::Compute (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf,
                                     ModelData_Box& theBox)
{
    if (theShape.IsNull()) {
        return;
    }
    const gp_Trsf& aTrsf = theTrsf.ToOCC();
    Bnd_Box aBox;
    if (theTrsf.IsIdentity()) {
        BRepBndLib::Add (theShape.ToOCC(), aBox, Standard_True);
        theBox.Add (ModelData_Box (aBox));
    } else if (IsRigid (aTrsf)) {
        // Boxing the moved shape is tighter than moving the box's corners.
        BRepBndLib::Add (theShape.ToOCC().Moved (TopLoc_Location (aTrsf)), aBox, Standard_True);
        theBox.Add (ModelData_Box (aBox));
    } else {
        BRepBndLib::Add (theShape.ToOCC(), aBox, Standard_True);
        theBox.Add (ModelData_Box (aBox).Transform (theTrsf));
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
