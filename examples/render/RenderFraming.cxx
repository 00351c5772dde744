#include "RenderFraming.hxx"

#include "RenderContentVisitor.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <V3d.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace movri;

namespace {

//! The view camera's vertical field of view in degrees (OCCT's default): an
//! orthographic camera set with SetCameraView shows 2 d tan (fov / 2) along
//! the image's tighter side at the distance d from eye to target.
constexpr double THE_CAMERA_FOVY = 45.;
//! Points taken along an edge without faces.
constexpr int THE_EDGE_SAMPLES = 64;
//! Least visible height, in model units, around content without an extent
//! across the view (a lone vertex, a line seen end on); it is drawn at a size
//! of its own, so any height shows it. Far from the origin the height grows
//! with the distance, which single-precision projection still resolves there.
constexpr double THE_POINT_VIEW_HEIGHT = 1.;

//! Screen axes of a standard orientation, as OCCT's SetProj sets them with Z up.
struct ViewAxes
{
    gp_XYZ Right, Up, Direction;

    explicit ViewAxes (ModelPrs_CameraPositionType theView)
    {
        const V3d_TypeOfOrientation anOrientation = static_cast<V3d_TypeOfOrientation> (theView);
        Direction = V3d::GetProjAxis (anOrientation).XYZ().Reversed();
        gp_XYZ anUp (0., 0., 1.);
        if (anOrientation == V3d_Zpos) {
            anUp = gp_XYZ (0., 1., 0.);
        } else if (anOrientation == V3d_Zneg) {
            anUp = gp_XYZ (0., -1., 0.);
        }
        Up = anUp - Direction * anUp.Dot (Direction);
        Up.Normalize();
        Right = Direction.Crossed (Up);
    }
};

//! Extent of projected points along the three view axes.
class ProjectedExtent
{
public:
    explicit ProjectedExtent (const ViewAxes& theAxes) : myAxes (theAxes) {}

    void Add (const gp_XYZ& thePoint)
    {
        const double aCoords[3] = { thePoint.Dot (myAxes.Right), thePoint.Dot (myAxes.Up), thePoint.Dot (myAxes.Direction) };
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite (aCoords[i])) {
                return;
            }
        }
        for (int i = 0; i < 3; ++i) {
            myMin[i] = std::min (myMin[i], aCoords[i]);
            myMax[i] = std::max (myMax[i], aCoords[i]);
        }
    }

    //! Takes in another extent along the same axes.
    void Merge (const ProjectedExtent& theOther)
    {
        for (int i = 0; i < 3; ++i) {
            myMin[i] = std::min (myMin[i], theOther.myMin[i]);
            myMax[i] = std::max (myMax[i], theOther.myMax[i]);
        }
    }

    bool   IsEmpty() const { return myMin[0] > myMax[0]; }
    double Min (int theAxis) const { return myMin[theAxis]; }
    double Max (int theAxis) const { return myMax[theAxis]; }
    double Size (int theAxis) const { return myMax[theAxis] - myMin[theAxis]; }
    double Centre (int theAxis) const { return 0.5 * (myMin[theAxis] + myMax[theAxis]); }

private:
    ViewAxes myAxes;
    double   myMin[3] = { std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max() };
    double   myMax[3] = { std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest() };
};

//! Adds the drawn points of one node's geometry, placed by the node's world
//! transformation. Reports kinds whose points it does not know.
class GeometryPoints : public RenderContentVisitor
{
public:
    GeometryPoints (ProjectedExtent& theExtent, const gp_Trsf& theTrsf) : myExtent (theExtent), myTrsf (theTrsf) {}

    bool IsKnown() const { return myIsKnown; }
    //! Faces and edges whose geometry OCCT could not evaluate.
    int NbLeftOut() const { return myNbLeftOut; }

private:
    void add (const gp_Pnt& thePoint, const gp_Trsf& theTrsf) { myExtent.Add (thePoint.Transformed (theTrsf).XYZ()); }

    void addBoxCorners (const Bnd_Box& theBox)
    {
        if (theBox.IsVoid()) {
            return;
        }
        double aMin[3], aMax[3];
        theBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        for (int i = 0; i < 8; ++i) {
            add (gp_Pnt ((i & 1) ? aMax[0] : aMin[0], (i & 2) ? aMax[1] : aMin[1], (i & 4) ? aMax[2] : aMin[2]), myTrsf);
        }
    }

    void VisitOther() override { myIsKnown = false; }

    void VisitShape (const TopoDS_Shape& theShape) override
    {
        if (theShape.IsNull()) {
            return;
        }
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
            TopLoc_Location aLocation;
            const Handle(Poly_Triangulation)& aTriangulation = BRep_Tool::Triangulation (aFace, aLocation);
            if (aTriangulation.IsNull() || aTriangulation->NbNodes() == 0) {
                leaveOutIfFailing ([&] {
                    Bnd_Box aBox;
                    BRepBndLib::Add (aFace, aBox, Standard_False);
                    addBoxCorners (aBox);
                });
                continue;
            }
            const gp_Trsf aTrsf = myTrsf * aLocation.Transformation();
            for (int i = 1; i <= aTriangulation->NbNodes(); ++i) {
                add (aTriangulation->Node (i), aTrsf);
            }
        }
        for (TopExp_Explorer anExp (theShape, TopAbs_EDGE, TopAbs_FACE); anExp.More(); anExp.Next()) {
            leaveOutIfFailing ([&] { addEdge (TopoDS::Edge (anExp.Current())); });
        }
        for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            add (BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())), myTrsf);
        }
    }

    //! Runs theAdd, which adds the points of one face or edge; when OCCT
    //! cannot evaluate its geometry (a range that runs backwards, say), what
    //! theAdd added stays and the rest is left out.
    template <typename Add>
    void leaveOutIfFailing (const Add& theAdd)
    {
        try {
            theAdd();
        } catch (const Standard_Failure&) {
            ++myNbLeftOut;
        }
    }

    void addEdge (const TopoDS_Edge& theEdge)
    {
        if (BRep_Tool::Degenerated (theEdge) || !BRep_Tool::IsGeometric (theEdge)) {
            return;
        }
        const BRepAdaptor_Curve aCurve (theEdge);
        const double aFirst = aCurve.FirstParameter(), aLast = aCurve.LastParameter();
        if (!std::isfinite (aFirst) || !std::isfinite (aLast) || std::abs (aFirst) > 1e100 || std::abs (aLast) > 1e100) {
            return;
        }
        // The adaptor already carries the edge's location.
        for (int i = 0; i <= THE_EDGE_SAMPLES; ++i) {
            add (aCurve.Value (aFirst + (aLast - aFirst) * i / THE_EDGE_SAMPLES), myTrsf);
        }
    }

    void VisitVertexSet (const ModelData_PolyVertexSet& theSet) override
    {
        const std::size_t aCount = theSet.NumberOfVertices();
        for (std::size_t i = 0; i < aCount; ++i) {
            const ModelData_Point aPoint = theSet.Coordinate (i);
            add (gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()), myTrsf);
        }
    }

    ProjectedExtent& myExtent;
    gp_Trsf          myTrsf;
    bool             myIsKnown = true;
    int              myNbLeftOut = 0;
};

//! What one visible node with geometry adds: its geometry placed by its world
//! transformation, and its box where the points of its geometry are unknown.
struct FramedNode
{
    ModelPrs_Geometry                 Geometry;
    gp_Trsf                           Trsf;
    internal::ModelPrs_SceneNodeImpl* Node;
};

//! Walks the scene with each node's world transformation and inherited
//! visibility and collects the visible nodes that draw something.
class VisibleNodes : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        const bool isParentHidden = !myLevels.empty() && myLevels.back().IsHidden;
        const gp_Trsf aParent = myLevels.empty() ? gp_Trsf() : myLevels.back().Trsf;
        const ModelPrs_VisibilityMode aMode = theNode.VisibilityMode();
        // The most hidden value on the path wins; ghosts are drawn over, not framed.
        myLevels.push_back ({ aParent * theNode.Transformation().ToOCC(),
                              isParentHidden || aMode == ModelPrs_VM_Hidden || aMode == ModelPrs_VM_Ghost });
        ModelPrs_Geometry aGeometry = theNode.Geometry();
        if (!myLevels.back().IsHidden && !aGeometry.IsNull()) {
            Nodes.push_back ({ std::move (aGeometry), myLevels.back().Trsf, theNode.Impl() });
        }
        return true;
    }

    void VisitLeave (const ModelPrs_SceneNode&) override { myLevels.pop_back(); }

    std::vector<FramedNode> Nodes;

private:
    struct Level
    {
        gp_Trsf Trsf;
        bool    IsHidden;
    };

    std::vector<Level> myLevels;
};

//! Adds a node's box, which is in scene coordinates already.
void AddBox (const ModelData_Box& theBox, ProjectedExtent& theExtent)
{
    if (theBox.IsInfinite()) {
        return;
    }
    for (int i = 0; i < 8; ++i) {
        theExtent.Add (gp_XYZ ((i & 1) ? theBox.XMax() : theBox.XMin(), (i & 2) ? theBox.YMax() : theBox.YMin(),
                               (i & 4) ? theBox.ZMax() : theBox.ZMin()));
    }
}

//! Nodes framed by one task: a scene of thousands of parts samples its edges
//! on every core, each task into an extent of its own.
constexpr std::size_t THE_NODES_PER_TASK = 64;

//! The extent of what the nodes draw, and the faces and edges left out, their
//! geometry not evaluable. Minimum and maximum take the same values in any order.
ProjectedExtent FrameNodes (const std::vector<FramedNode>& theNodes, const ViewAxes& theAxes, int& theNbLeftOut)
{
    const std::size_t aNbTasks = (theNodes.size() + THE_NODES_PER_TASK - 1) / THE_NODES_PER_TASK;
    std::vector<ProjectedExtent> anExtents (aNbTasks, ProjectedExtent (theAxes));
    std::vector<int> aLeftOut (aNbTasks, 0);
    OSD_Parallel::For (0, static_cast<int> (aNbTasks), [&] (int theTask) {
        const std::size_t aTask = static_cast<std::size_t> (theTask);
        const std::size_t anEnd = std::min (theNodes.size(), (aTask + 1) * THE_NODES_PER_TASK);
        for (std::size_t i = aTask * THE_NODES_PER_TASK; i < anEnd; ++i) {
            const FramedNode& aNode = theNodes[i];
            GeometryPoints aPoints (anExtents[aTask], aNode.Trsf);
            aNode.Geometry.Accept (aPoints);
            aLeftOut[aTask] += aPoints.NbLeftOut();
            if (!aPoints.IsKnown() && aNode.Node != nullptr) {
                AddBox (aNode.Node->Box(), anExtents[aTask]);
            }
        }
    }, aNbTasks < 2);
    ProjectedExtent anExtent (theAxes);
    theNbLeftOut = 0;
    for (std::size_t aTask = 0; aTask < aNbTasks; ++aTask) {
        anExtent.Merge (anExtents[aTask]);
        theNbLeftOut += aLeftOut[aTask];
    }
    return anExtent;
}

}

bool FrameFromGeometry (const ModelPrs_Scene&       theScene,
                        ModelPrs_CameraPositionType theView,
                        unsigned int                theWidth,
                        unsigned int                theHeight,
                        RenderCamera&               theCamera)
{
    if (theWidth == 0 || theHeight == 0) {
        return false;
    }
    const ViewAxes anAxes (theView);
    VisibleNodes aVisitor;
    theScene.Accept (aVisitor);
    int aNbLeftOut = 0;
    const ProjectedExtent anExtent = FrameNodes (aVisitor.Nodes, anAxes, aNbLeftOut);
    if (aNbLeftOut > 0) {
        MOVRI_LOG (3, "render: " << aNbLeftOut << (aNbLeftOut == 1 ? " face or edge is" : " faces or edges are")
                                 << " left out of the framing: OCCT cannot evaluate " << (aNbLeftOut == 1 ? "its" : "their")
                                 << " geometry");
    }
    if (anExtent.IsEmpty()) {
        return false;
    }
    const gp_XYZ aCentre = anAxes.Right * anExtent.Centre (0) + anAxes.Up * anExtent.Centre (1)
                         + anAxes.Direction * anExtent.Centre (2);

    // The visible height that holds the silhouette at the wanted fill on both sides.
    const double anAspect = double (theWidth) / double (theHeight);
    double aHeight = std::max (anExtent.Size (1), anExtent.Size (0) / anAspect) / THE_FRAMING_FILL;
    if (!(aHeight > 0.)) {
        aHeight = std::max (THE_POINT_VIEW_HEIGHT, aCentre.Modulus());
    }
    // An orthographic camera's scale is the extent along the image's tighter side.
    const double aScale = anAspect >= 1. ? aHeight : aHeight * anAspect;
    const double aDistance = aScale / (2. * std::tan (THE_CAMERA_FOVY * M_PI / 360.));
    const gp_XYZ anEye = aCentre - anAxes.Direction * aDistance;
    if (!(aDistance > 0.) || !std::isfinite (aDistance) || !std::isfinite (anEye.Modulus()) || !std::isfinite (aCentre.Modulus())) {
        return false;
    }
    theCamera.Eye = ModelData_Point (anEye.X(), anEye.Y(), anEye.Z());
    theCamera.Target = ModelData_Point (aCentre.X(), aCentre.Y(), aCentre.Z());
    theCamera.Up = ModelData_Direction (anAxes.Up.X(), anAxes.Up.Y(), anAxes.Up.Z());
    return true;
}
