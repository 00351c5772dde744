#include <movri/core/ModelAlgo_BRepMesherImpl.hxx>

#include "ModelAlgo_BRepMesherProgress.hxx"

#include <movri/core/Algo_Shape.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>

#include <Bnd_Box.hxx>
#include <BRep_Tool.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_Deflection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepMesh_ShapeTool.hxx>
#include <BRepMeshData_Edge.hxx>
#include <NCollection_IncAllocator.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <GeomLib.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <Poly_TriangulationParameters.hxx>
#include <TopExp_Explorer.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace movri {

namespace {

//! Chordal deflection as a fraction of the body's box diagonal, and the angular deflection, per granularity.
const double THE_RELATIVE_DEFLECTION[5] = { 0.02, 0.008, 0.003, 0.001, 0.0004 };
const double THE_ANGULAR_DEFLECTION[5]  = { 0.8, 0.6, 0.5, 0.3, 0.2 };

//! Whether theParameters derive the deflections from a body's size.
bool IsRelative (const ModelAlgo_BRepMesherParameters& theParameters)
{
    const int aGranularity = static_cast<int> (theParameters.GetGranularity());
    return aGranularity >= 0 && aGranularity < static_cast<int> (std::size (THE_RELATIVE_DEFLECTION));
}

void Deflections (const ModelAlgo_BRepMesherParameters& theParameters, const TopoDS_Shape& theShape,
                  double& theLinear, double& theAngular)
{
    const int aGranularity = static_cast<int> (theParameters.GetGranularity());
    if (!IsRelative (theParameters)) {
        theLinear = theParameters.ChordalDeflection();
        theAngular = theParameters.AngularDeflection();
        return;
    }
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox, Standard_False);
    double aDiagonal = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
    if (!(aDiagonal > Precision::Confusion()) || !std::isfinite (aDiagonal)) {
        aDiagonal = 1.;
    }
    theLinear = std::max (aDiagonal * THE_RELATIVE_DEFLECTION[aGranularity], Precision::Confusion());
    theAngular = THE_ANGULAR_DEFLECTION[aGranularity];
}

//! A body of at most this many faces, meshed with deflections relative to its
//! size, meshes in moments (a few milliseconds).
constexpr int THE_MOMENTARY_FACES = 32;

//! Whether OCCT's mesher meshes theShape in moments with theParameters: it is
//! then given no progress indicator. Such an indicator takes a lock of OCCT's
//! that every thread of the process shares (its error handlers' list) at each
//! vertex the mesher inserts, and many small bodies meshed side by side waited
//! on that lock most of the time. A body meshed so is cancelled as it starts,
//! and its progress moves when it ends.
bool MeshesInMoments (const ModelAlgo_BRepMesherParameters& theParameters, const TopoDS_Shape& theShape)
{
    if (!IsRelative (theParameters)) {
        return false;                                  // deflections of their own: any amount of work
    }
    int aNbFaces = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (++aNbFaces > THE_MOMENTARY_FACES) {
            return false;
        }
    }
    return true;
}

//! The parameters OCCT's mesher meshes theShape with.
IMeshTools_Parameters MeshParameters (const ModelAlgo_BRepMesherParameters& theParameters, const TopoDS_Shape& theShape)
{
    IMeshTools_Parameters aParams;
    Deflections (theParameters, theShape, aParams.Deflection, aParams.Angle);
    aParams.Relative = Standard_False;
    // Callers mesh many bodies from their own threads; OCCT's nested parallelism only adds contention.
    aParams.InParallel = Standard_False;
    aParams.ControlSurfaceDeflection = Standard_True;
    return aParams;
}

//! Whether OCCT's mesher keeps the polygons of theFace's edges on its
//! triangulation theTri: each is as fine as the mesher asks of its edge
//! (reckoned as OCCT does, from the deflection asked and how far the edge's
//! vertices lie off its curve). The mesher meshes a face again otherwise.
bool EdgePolygonsAreFineEnough (const TopoDS_Face& theFace, const Handle(Poly_Triangulation)& theTri,
                                const TopLoc_Location& theLocation, const IMeshTools_Parameters& theParams,
                                const Handle(NCollection_IncAllocator)& theAllocator)
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const Handle(Poly_PolygonOnTriangulation)& aPolygon = BRep_Tool::PolygonOnTriangulation (anEdge, theTri, theLocation);
        if (aPolygon.IsNull()) {
            return false;
        }
        const IMeshData::IEdgeHandle aMeshEdge = new (theAllocator) BRepMeshData_Edge (anEdge, theAllocator);
        // The shape's size only scales a relative deflection, which these parameters are not.
        BRepMesh_Deflection::ComputeDeflection (aMeshEdge, 0., theParams);
        if (!BRepMesh_Deflection::IsConsistent (aPolygon->Deflection(), aMeshEdge->GetDeflection(), theParams.AllowQualityDecrease)) {
            return false;
        }
    }
    return true;
}

//! Appends the triangles of one face (in body coordinates) to the arrays.
//! Returns false when the face has no triangulation.
bool AppendFace (const TopoDS_Face& theFace, bool theWithNormals, bool theWithUV,
                 std::vector<ModelData_Point>& thePoints, std::vector<std::uint32_t>& theIndices,
                 std::vector<ModelData_Vector>& theNormals, std::vector<ModelData_Point2d>& theUV,
                 bool& theHasNormals, bool& theHasUV)
{
    TopLoc_Location aLocation;
    const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (theFace, aLocation);
    if (aTri.IsNull() || aTri->NbTriangles() == 0 || aTri->NbNodes() == 0) {
        return false;
    }
    const gp_Trsf aTrsf = aLocation.Transformation();
    const bool isReversed = theFace.Orientation() == TopAbs_REVERSED;
    const std::uint32_t aBase = static_cast<std::uint32_t> (thePoints.size());
    const int aNbNodes = aTri->NbNodes();

    for (int i = 1; i <= aNbNodes; ++i) {
        thePoints.emplace_back (aTri->Node (i).Transformed (aTrsf));
    }
    for (int i = 1; i <= aTri->NbTriangles(); ++i) {
        int aN1 = 0, aN2 = 0, aN3 = 0;
        aTri->Triangle (i).Get (aN1, aN2, aN3);
        if (isReversed) {
            std::swap (aN2, aN3);
        }
        theIndices.push_back (aBase + std::uint32_t (aN1 - 1));
        theIndices.push_back (aBase + std::uint32_t (aN2 - 1));
        theIndices.push_back (aBase + std::uint32_t (aN3 - 1));
    }

    if (theWithUV && aTri->HasUVNodes()) {
        for (int i = 1; i <= aNbNodes; ++i) {
            theUV.emplace_back (aTri->UVNode (i));
        }
    } else {
        theHasUV = false;
    }

    if (!theWithNormals) {
        theHasNormals = false;
        return true;
    }
    // Normals from the triangulation, else from the surface at the UV nodes, else averaged
    // over the triangles; the shared triangulation itself is not modified.
    std::vector<gp_XYZ> aNormals (std::size_t (aNbNodes), gp_XYZ (0., 0., 0.));
    bool isDone = false;
    if (aTri->HasNormals()) {
        for (int i = 1; i <= aNbNodes; ++i) {
            aNormals[std::size_t (i - 1)] = aTri->Normal (i).XYZ();
        }
        isDone = true;
    } else if (aTri->HasUVNodes()) {
        TopLoc_Location aSurfLoc;
        const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface (theFace, aSurfLoc);
        if (!aSurface.IsNull() && aSurfLoc.IsEqual (aLocation)) {
            isDone = true;
            for (int i = 1; i <= aNbNodes && isDone; ++i) {
                gp_Dir aDir;
                if (GeomLib::NormEstim (aSurface, aTri->UVNode (i), Precision::Confusion(), aDir) > 1) {
                    isDone = false;
                }
                aNormals[std::size_t (i - 1)] = aDir.XYZ();
            }
        }
    }
    if (!isDone) {
        std::fill (aNormals.begin(), aNormals.end(), gp_XYZ (0., 0., 0.));
        for (int i = 1; i <= aTri->NbTriangles(); ++i) {
            int aN1 = 0, aN2 = 0, aN3 = 0;
            aTri->Triangle (i).Get (aN1, aN2, aN3);
            const gp_XYZ aP1 = aTri->Node (aN1).XYZ();
            const gp_XYZ aN = (aTri->Node (aN2).XYZ() - aP1).Crossed (aTri->Node (aN3).XYZ() - aP1);
            aNormals[std::size_t (aN1 - 1)] += aN;
            aNormals[std::size_t (aN2 - 1)] += aN;
            aNormals[std::size_t (aN3 - 1)] += aN;
        }
    }
    for (const gp_XYZ& aNormal : aNormals) {
        gp_XYZ aN = aNormal;
        const double aModulus = aN.Modulus();
        if (aModulus > gp::Resolution()) {
            aN /= aModulus;
        }
        gp_Vec aVec (aN);
        aVec.Transform (aTrsf);
        if (std::abs (aTrsf.ScaleFactor()) > gp::Resolution()) {
            aVec /= std::abs (aTrsf.ScaleFactor());
        }
        if (isReversed) {
            aVec.Reverse();
        }
        theNormals.emplace_back (aVec);
    }
    return true;
}

}

ModelAlgo_BRepMesherImpl::ModelAlgo_BRepMesherImpl (const ModelAlgo_BRepMesherParameters& theParameters)
    : myParameters (theParameters), myComputeUV (false), myMerge (true)
{}

ModelAlgo_BRepMesherImpl::~ModelAlgo_BRepMesherImpl() = default;

bool ModelAlgo_BRepMesherImpl::HoldsTriangulation (const ModelData_Body& theBody) const
{
    if (theBody.IsNull()) {
        return true;
    }
    const TopoDS_Shape& aShape = theBody.ToOCC();
    if (!Algo_Shape::ContainsTriangulation (aShape, 3)) {
        return false;
    }
    const IMeshTools_Parameters aParams = MeshParameters (myParameters, aShape);
    const Handle(NCollection_IncAllocator) anAllocator = new NCollection_IncAllocator();
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location aLocation;
        if (BRep_Tool::Surface (aFace, aLocation).IsNull()) {
            continue;                                  // a triangulation alone: nothing to mesh it from
        }
        const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (aFace, aLocation);
        // As OCCT's mesher weighs a stored triangulation: by the deflection it
        // was made with, against the one asked for, which a face's tolerance raises.
        const Handle(Poly_TriangulationParameters)& aMade = aTri->Parameters();
        const double aCurrent = !aMade.IsNull() && aMade->HasDeflection() ? aMade->Deflection() : aTri->Deflection();
        const double aRequired = std::max (aParams.Deflection, 2. * BRepMesh_ShapeTool::MaxFaceTolerance (aFace));
        if (!BRepMesh_Deflection::IsConsistent (aCurrent, aRequired, aParams.AllowQualityDecrease)
            || !EdgePolygonsAreFineEnough (aFace, aTri, aLocation, aParams, anAllocator)) {
            return false;
        }
    }
    return true;
}

bool ModelAlgo_BRepMesherImpl::BuildTriangulation (const ModelData_Body& theBody)
{
    return buildTriangulation (theBody, nullptr);
}

bool ModelAlgo_BRepMesherImpl::BuildTriangulation (const ModelData_Body& theBody, Base_ProgressScope& theScope)
{
    return buildTriangulation (theBody, &theScope);
}

bool ModelAlgo_BRepMesherImpl::buildTriangulation (const ModelData_Body& theBody, Base_ProgressScope* theScope)
{
    if (theBody.IsNull()) {
        return true;
    }
    if (myStatus.WasCanceled()) {
        return false;
    }
    const TopoDS_Shape& aShape = theBody.ToOCC();
    BRepMesh_IncrementalMesh aMesher;
    aMesher.SetShape (aShape);
    aMesher.ChangeParameters() = MeshParameters (myParameters, aShape);
    if (MeshesInMoments (myParameters, aShape)) {
        aMesher.Perform();
    } else {
        Handle(ModelAlgo_BRepMesherProgress) aProgress = new ModelAlgo_BRepMesherProgress (myStatus, theScope);
        aMesher.Perform (aProgress->Start());
    }
    return !myStatus.WasCanceled();
}

ModelData_PolyShapeList ModelAlgo_BRepMesherImpl::Compute (const ModelData_Body& theBody)
{
    ModelData_PolyShapeList aResult (Base_PublicObject::initialized{});
    if (theBody.IsNull() || !BuildTriangulation (theBody)) {
        return aResult;
    }
    const bool withNormals = myParameters.ComputeNormals();
    std::vector<ModelData_Point> aPoints;
    std::vector<std::uint32_t> anIndices;
    std::vector<ModelData_Vector> aNormals;
    std::vector<ModelData_Point2d> anUV;
    bool hasNormals = withNormals, hasUV = myComputeUV;

    auto aFlush = [&]() {
        if (anIndices.empty()) {
            return;
        }
        ModelData_IndexedTriangleSet aSet;
        aSet.AddTriangles (aPoints, anIndices,
                           hasNormals && aNormals.size() == aPoints.size() ? aNormals : std::vector<ModelData_Vector>(),
                           hasUV && anUV.size() == aPoints.size() ? anUV : std::vector<ModelData_Point2d>());
        aResult.Append (aSet);
        aPoints.clear();
        anIndices.clear();
        aNormals.clear();
        anUV.clear();
        hasNormals = withNormals;
        hasUV = myComputeUV;
    };

    for (TopExp_Explorer anExp (theBody.ToOCC(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        AppendFace (TopoDS::Face (anExp.Current()), withNormals, myComputeUV, aPoints, anIndices, aNormals, anUV,
                    hasNormals, hasUV);
        if (!myMerge) {
            aFlush();
        }
    }
    aFlush();
    return aResult;
}

}
