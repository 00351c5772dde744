// Bad input to the scene graph: scene, nodes, geometry, node factory,
// selections and the selection manager.

#include "ApiTestTools.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryHash.hxx>
#include <movri/ModelPrs_GeometryVoidVisitor.hxx>
#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeFactoryParameters.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionVisitor.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_Material.hxx>
#include <movri/core/ModelData_BIMBaseObject.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>
#include <movri/core/ModelData_BIMModel.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Representation.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_ShapeList.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <Precision.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <limits>

using namespace movri;
using apitest::ExpectAllThrow;
using apitest::ExpectNoThrow;

namespace {

// Passes null, foreign and out-of-range values to scenes, nodes, geometry, the node factory,
// selections and the selection manager, with no view port attached. It separates calls that must
// throw from those that return false or a null value and those that do nothing. The small visitors
// count what they are shown, so a test can prove that nothing was visited, and the observer only
// gives the manager something to register. Nodes and selections built with the initialized tag
// have an implementation, while default-made ones are null, and many tests turn on that
// difference. Several tests read the state back after a refusal to catch a setter that changed
// something before it threw.
class CountingVisitor : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode&) override { ++myCount; return true; }
    void VisitLeave (const ModelPrs_SceneNode&) override {}
    int myCount = 0;
};

// Both overloads raise the same counter, so a zero shows that neither whole nodes nor shape lists
// were visited.
class NullSelectionVisitor : public ModelPrs_SelectionVisitor
{
public:
    void Visit (const ModelPrs_SceneNode&, const ModelData_ShapeList&) override { ++myCount; }
    void Visit (const ModelPrs_SceneNode&) override { ++myCount; }
    int myCount = 0;
};

// Its callbacks are empty because the tests check only that registering and unregistering work,
// not what is reported.
class NullObserver : public ModelPrs_SelectionChangesObserver
{
public:
    void SelectionChangedByScene (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}
    void SelectionChangedByManager (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}
};

}

// A scene handle that was nullified must not be dereferenced.
TEST (ApiSceneGraph, NullSceneThrowsNamingTheScene)
{
    // A default-made scene is usable, so the null state has to be produced by Nullify.
    ModelPrs_Scene aScene;
    aScene.Nullify();
    // The node is valid, so an exception from AddRoot or RemoveRoot can only be about the scene.
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    CountingVisitor aVisitor;
    ExpectAllThrow ({
        { "AddRoot",          [&] { aScene.AddRoot (aNode); },      "scene is null" },
        { "RemoveRoot",       [&] { aScene.RemoveRoot (aNode); },   "scene is null" },
        { "NumberOfRoots",    [&] { aScene.NumberOfRoots(); },      "scene is null" },
        { "Clear",            [&] { aScene.Clear(); },              "scene is null" },
        { "Update",           [&] { aScene.Update(); },             "scene is null" },
        { "Wait",             [&] { aScene.Wait(); },               "scene is null" },
        { "Accept",           [&] { aScene.Accept (aVisitor); },    "scene is null" },
        { "SelectionManager", [&] { aScene.SelectionManager(); },   "scene is null" },
    });
}

// Unlike calls on a null scene, a bad node passed to a valid scene is ignored without an
// exception, so a caller learns of it only by looking at the roots.
TEST (ApiSceneGraph, SceneIgnoresNullAndForeignNodes)
{
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aNull;
    ModelPrs_SceneNode aParent (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aChild (Base_PublicObject::initialized{});
    // Having a parent is what disqualifies this node as a root: accepting it would give it two
    // places in the graph.
    aParent.AddChildNode (aChild);
    CountingVisitor aVisitor;
    ExpectNoThrow ({
        { "AddRoot null",           [&] { aScene.AddRoot (aNull); } },
        { "AddRoot with parent",    [&] { aScene.AddRoot (aChild); } },
        { "RemoveRoot null",        [&] { aScene.RemoveRoot (aNull); } },
        { "RemoveRoot not a root",  [&] { aScene.RemoveRoot (aChild); } },
        { "Update without a view",  [&] { aScene.Update(); } },
        { "Wait without a view",    [&] { aScene.Wait(); } },
        { "Accept empty",           [&] { aScene.Accept (aVisitor); } },
    });
    // Both AddRoot calls must have been ignored, and RemoveRoot must not have let an unsigned
    // count wrap below zero.
    EXPECT_EQ (aScene.NumberOfRoots(), 0u);
    // AddRoot must not quietly give the null handle an implementation, or the caller's variable
    // would turn into a real node.
    EXPECT_TRUE (aNull.IsNull());
    // Accept ran on a scene without roots, so the visitor must not be shown any internal node of
    // the scene either.
    EXPECT_EQ (aVisitor.myCount, 0);
}

// Reads on a null node give neutral answers, such as undefined modes and the identity, so code
// that walks a graph need not test each handle first. Links to a null node are refused with false.
TEST (ApiSceneGraph, NullNodeReadsEmptyAndRefusesLinks)
{
    ModelPrs_SceneNode aNull;
    ModelPrs_SceneNode anOther;
    CountingVisitor aVisitor;
    EXPECT_FALSE (aNull.RemoveChildNode (anOther));
    EXPECT_FALSE (aNull.Detach());
    EXPECT_TRUE (aNull.Parent().IsNull());
    EXPECT_EQ (aNull.DisplayMode(), ModelPrs_DM_Undefined);
    EXPECT_EQ (aNull.SelectionMode(), ModelPrs_SM_Undefined);
    EXPECT_EQ (aNull.VisibilityMode(), ModelPrs_VM_Undefined);
    EXPECT_TRUE (aNull.Geometry().IsNull());
    EXPECT_TRUE (aNull.Transformation().IsIdentity());
    EXPECT_FALSE (aNull.UserData());
    ExpectNoThrow ({
        { "Invalidate",          [&] { aNull.Invalidate(); } },
        { "RemoveChildrenNodes", [&] { aNull.RemoveChildrenNodes(); } },
        { "Accept",              [&] { aNull.Accept (aVisitor); } },
    });
    // Accept must not present the null node to the visitor, which would otherwise have to deal
    // with a handle that has nothing behind it.
    EXPECT_EQ (aVisitor.myCount, 0);
    EXPECT_TRUE (aNull.IsNull()) << "a read or a no-op must not give the node an implementation";

    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    EXPECT_FALSE (aNode.AddChildNode (anOther)) << "null child";
    EXPECT_FALSE (aNode.AddChildNode (aNode)) << "itself";
    ModelPrs_SceneNode aChild (Base_PublicObject::initialized{});
    // ASSERT stops the test here on failure, because the two checks below mean nothing without
    // this link.
    ASSERT_TRUE (aNode.AddChildNode (aChild));
    // Accepting the ancestor as a child would close a loop, and a walk down the children or up the
    // parents would then never end.
    EXPECT_FALSE (aChild.AddChildNode (aNode)) << "its ancestor";
    EXPECT_FALSE (aChild.RemoveChildNode (aNode)) << "not its child";
}

// Enum values outside the documented sets must not be stored and handed to
// the display.
TEST (ApiSceneGraph, NodeSettersRejectOutOfRangeModes)
{
    // The new node has undefined modes, which lets the reads at the end show that no refused value
    // was stored.
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    // The chosen values sit next to the accepted ones. Display modes run 0 to 4, so 5 and -1 are
    // tried; visibility modes run 0 to 2, so 3 and -1. Selection modes are bit masks: 0x7F fills
    // the seven low bits, 0x80 is the next bit up, and 0x8001 mixes 0x8000, which is valid only
    // alone, with an ordinary bit.
    ExpectAllThrow ({
        { "display mode 5",       [&] { aNode.SetDisplayMode (static_cast<ModelPrs_DisplayMode> (5)); },          "display mode" },
        { "display mode -1",      [&] { aNode.SetDisplayMode (static_cast<ModelPrs_DisplayMode> (-1)); },         "display mode" },
        { "visibility mode 3",    [&] { aNode.SetVisibilityMode (static_cast<ModelPrs_VisibilityMode> (3)); },    "visibility mode" },
        { "visibility mode -1",   [&] { aNode.SetVisibilityMode (static_cast<ModelPrs_VisibilityMode> (-1)); },   "visibility mode" },
        { "selection mode 0x80",  [&] { aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (0x80)); },   "selection mode" },
        { "selection mode 0x8001",[&] { aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (0x8001)); }, "selection mode" },
    });
    EXPECT_EQ (aNode.DisplayMode(), ModelPrs_DM_Undefined);
    EXPECT_EQ (aNode.VisibilityMode(), ModelPrs_VM_Undefined);
    EXPECT_EQ (aNode.SelectionMode(), ModelPrs_SM_Undefined);
}

TEST (ApiSceneGraph, NodeSettersKeepEveryDocumentedMode)
{
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    // 100 stands apart from the run 0 to 4. A check with the upper bound 4 would refuse it, and
    // one with the upper bound 100 would let 5 through, so it needs a case of its own.
    for (int aMode : { 0, 1, 2, 3, 4, 100 }) {
        EXPECT_NO_THROW (aNode.SetDisplayMode (static_cast<ModelPrs_DisplayMode> (aMode)));
        EXPECT_EQ (aNode.DisplayMode(), aMode);
    }
    // Visibility has the same shape: 0 to 2 and then 100, with nothing valid between them.
    for (int aMode : { 0, 1, 2, 100 }) {
        EXPECT_NO_THROW (aNode.SetVisibilityMode (static_cast<ModelPrs_VisibilityMode> (aMode)));
        EXPECT_EQ (aNode.VisibilityMode(), aMode);
    }
    // 0x28 is 0x20 + 0x08, a mix of two bits that has no single enumerator-like bit of its own, so
    // the check must work on bits and not on a list of values. 0x7F sets the seven low bits
    // together.
    for (int aMode : { 0x0, 0x1, 0x7F, 0x28, 0x8000 }) {
        EXPECT_NO_THROW (aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (aMode)));
        EXPECT_EQ (aNode.SelectionMode(), aMode);
    }
}

TEST (ApiSceneGraph, NullGeometryIsAnEmptyValue)
{
    ModelPrs_Geometry aNull;
    ModelPrs_GeometryVoidVisitor aVisitor;
    EXPECT_EQ (aNull.Type(), ModelPrs_GT_Undefined);
    EXPECT_NO_THROW (aNull.Accept (aVisitor));
    // Two null geometries compare equal, as the next line shows, so they must also have equal
    // hashes or a hashed container would hold both. The common value is 0.
    EXPECT_EQ (ModelPrs_GeometryHash() (aNull), 0u);
    EXPECT_TRUE (aNull == ModelPrs_Geometry());
    EXPECT_NO_THROW (aNull.Nullify());
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    // A null geometry is a legal value for a node, and reading it back gives null again.
    EXPECT_NO_THROW (aNode.SetGeometry (aNull));
    EXPECT_TRUE (aNode.Geometry().IsNull());
}

// Null content leads to two outcomes. Graphs and the representation overload give a null node,
// while single objects such as a vertex set give a new node that has no geometry, so testing
// IsNull on the node alone is not enough to detect missing content.
TEST (ApiSceneGraph, FactoryGivesNullNodesForNullContent)
{
    ModelPrs_SceneNodeFactory aFactory;
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_Model(), ModelData_RM_Any).IsNull());
    // Graphs can be asked for by representation mask or by name. These are separate overloads, so
    // the null model is passed to both.
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_Model(), Base_UTF16String ("")).IsNull());
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_BIMModel(), ModelData_RM_Any).IsNull());
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_BIMModel(), Base_UTF16String ("x")).IsNull());
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_DrawingSheet()).IsNull());
    EXPECT_TRUE (aFactory.CreateNode (ModelData_Representation()).IsNull());
    // The returned nodes are dropped: for these overloads the table requires only that null
    // content does not throw.
    ExpectNoThrow ({
        { "BIM element by mask", [&] { aFactory.CreateGraph (ModelData_BIMGeometryElement(), ModelData_RM_Any); } },
        { "BIM element by name", [&] { aFactory.CreateGraph (ModelData_BIMGeometryElement(), Base_UTF16String ("x")); } },
        { "element",             [&] { aFactory.CreateNode (ModelData_SceneGraphElement()); } },
        { "body",                [&] { aFactory.CreateNode (ModelData_Body(), ModelData_BRepRepresentation()); } },
        { "vertex set",          [&] { aFactory.CreateNode (ModelData_PolyVertexSet()); } },
        { "measurement",         [&] { aFactory.CreateNode (ModelPrs_Measurement()); } },
        { "PMI element",         [&] { aFactory.CreateNode (ModelData_PMIGraphicalElement()); } },
        { "drawing element",     [&] { aFactory.CreateNode (ModelData_DrawingElement()); } },
        { "BIM object",          [&] { aFactory.CreateNode (ModelData_BIMBaseObject()); } },
    });
    // Single objects give new nodes without geometry.
    EXPECT_TRUE (aFactory.CreateNode (ModelData_PolyVertexSet()).Geometry().IsNull());
    EXPECT_TRUE (aFactory.CreateNode (ModelPrs_Measurement()).Geometry().IsNull());
}

// Two null handles with opposite rules: a null factory refuses to work, while null parameters
// remain usable and end up with an implementation.
TEST (ApiSceneGraph, NullFactoryAndParametersHandles)
{
    ModelPrs_SceneNodeFactory aFactory;
    aFactory.Nullify();
    ExpectAllThrow ({
        { "Parameters",  [&] { aFactory.Parameters(); },                                     "factory is null" },
        { "CreateGraph", [&] { aFactory.CreateGraph (ModelData_Model(), ModelData_RM_Any); }, "factory is null" },
        { "CreateNode",  [&] { aFactory.CreateNode (ModelData_Representation()); },           "factory is null" },
    });
    ModelPrs_SceneNodeFactoryParameters aParameters;
    aParameters.Nullify();
    EXPECT_NO_THROW (aParameters.MesherParameters());
    EXPECT_NO_THROW (aParameters.SetMesherParameters (ModelAlgo_BRepMesherParameters()));
    // After the read and the write the handle is no longer null, so the mesher parameters had
    // somewhere to be stored. A null node differs, as its reads must leave it null.
    EXPECT_FALSE (aParameters.IsNull());
}

TEST (ApiSceneGraph, SelectionRefusesNullNodes)
{
    // The selection itself is valid, so the exceptions can only be about the null node.
    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aNull;
    ExpectAllThrow ({
        { "Append node",       [&] { aSelection.Append (aNull); },                       "scene node is null" },
        { "Append shape",      [&] { aSelection.Append (aNull, ModelData_Shape()); },    "scene node is null" },
        { "Append shape list", [&] { aSelection.Append (aNull, ModelData_ShapeList()); }, "scene node is null" },
    });
    ModelPrs_Selection aNullSelection;
    NullSelectionVisitor aVisitor;
    EXPECT_NO_THROW (aSelection.Merge (aNullSelection));
    // Merging a selection into itself makes one container both source and target, which goes wrong
    // if it is extended while being walked.
    EXPECT_NO_THROW (aSelection.Merge (aSelection));
    EXPECT_NO_THROW (aNullSelection.Accept (aVisitor));
    EXPECT_NO_THROW (aSelection.Accept (aVisitor));
    // The refused appends and both merges must have left the selection empty, so neither Accept
    // has anything to show.
    EXPECT_EQ (aVisitor.myCount, 0);
}

TEST (ApiSceneGraph, SelectionManagerNullAndFilterMasks)
{
    ModelPrs_Scene aScene;
    // The manager is taken by reference so that the calls act on the scene's own one; the
    // reference must not be used after aScene is gone.
    ModelPrs_SelectionManager& aManager = aScene.SelectionManager();
    // Declared after aScene, so it is destroyed before it. The table therefore ends with
    // Unregister, and no scene outlives an observer it still has registered.
    NullObserver anObserver;
    ExpectNoThrow ({
        { "Select null",       [&] { aManager.Select (ModelPrs_Selection()); } },
        { "Deselect null",     [&] { aManager.Deselect (ModelPrs_Selection()); } },
        { "SetSelection null", [&] { aManager.SetSelection (ModelPrs_Selection()); } },
        { "every filter",      [&] { aManager.SetFilter (static_cast<ModelPrs_SelectionFilterType> (7)); } },
        { "no filter",         [&] { aManager.SetFilter (ModelPrs_SFT_None); } },
        { "Register",          [&] { aManager.Register (anObserver); } },
        { "Unregister",        [&] { aManager.Unregister(); } },
    });
    // The filter is a bit mask whose full set is 7, that is 1 + 2 + 4. 8 is the first bit outside
    // it, and -1 has the higher bits set as well, so a check with only an upper bound would miss
    // it.
    ExpectAllThrow ({
        { "filter bit 8",  [&] { aManager.SetFilter (static_cast<ModelPrs_SelectionFilterType> (8)); },  "filter" },
        { "filter -1",     [&] { aManager.SetFilter (static_cast<ModelPrs_SelectionFilterType> (-1)); }, "filter" },
    });

    // A copy of the manager that the host nullified does nothing.
    ModelPrs_SelectionManager aCopy (aManager);
    // Nullify goes to the copy because aManager refers to the scene's own manager.
    aCopy.Nullify();
    // A null manager does nothing, whereas a null scene throws, so lost selection calls go
    // unreported here.
    ExpectNoThrow ({
        { "null Select",      [&] { aCopy.Select (ModelPrs_Selection (Base_PublicObject::initialized{})); } },
        { "null DeselectAll", [&] { aCopy.DeselectAll(); } },
        { "null SetFilter",   [&] { aCopy.SetFilter (ModelPrs_SFT_PlanarFaceFilter); } },
        { "null Register",    [&] { aCopy.Register (anObserver); } },
    });
    // Lets work that the selection calls may have started finish before the locals are destroyed.
    aScene.Wait();
}

// A transformation is singular when its scale (or the determinant of its
// vectorial part) falls below the inverse of OCCT's infinite value: refused
// just below that limit, kept just above it, mirrored or not.
TEST (ApiSceneGraph, TransformationsAreSingularBelowTheScaleLimitOnly)
{
    // OCCT's infinite value is 2e100, so the limit is 5e-101. The refused scale is 0.99 times
    // that, 4.95e-101, and the kept one is 1.01 times it, 5.05e-101.
    const double aLimit = 1. / Precision::Infinite();
    // Scaling about the origin adds no translation, so the scale is the only unusual part of the
    // result.
    auto scaled = [] (double theScale) {
        gp_Trsf aTrsf;
        aTrsf.SetScale (gp_Pnt (0., 0., 0.), theScale);
        return aTrsf;
    };
    // A negative scale mirrors. The check has to compare the magnitude, or it would refuse every
    // mirrored transformation as being below the limit.
    for (const double aSign : { 1., -1. }) {
        SCOPED_TRACE (aSign);
        // The first place for the check is the constructor, which sees the scale before any node
        // does.
        EXPECT_TRUE (apitest::ThrowsNaming ([&] { ModelData_Transformation (scaled (aSign * 0.99 * aLimit)); },
                                   "ModelData_Transformation: the transformation is singular"));
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
        ModelData_Transformation aChanged;
        // ChangeOCC gives direct write access, so this value never passes the constructor's check,
        // and SetTransformation has to check again.
        aChanged.ChangeOCC() = scaled (aSign * 0.99 * aLimit);
        EXPECT_TRUE (apitest::ThrowsNaming ([&] { aNode.SetTransformation (aChanged); },
                                   "ModelPrs_SceneNode::SetTransformation: the transformation is singular"));
        // The refused value must not have been stored: the node still has the identity it started
        // with.
        EXPECT_TRUE (aNode.Transformation().IsIdentity());

        const ModelData_Transformation aKept (scaled (aSign * 1.01 * aLimit));
        // EXPECT_DOUBLE_EQ compares relative to the size of the numbers. An absolute tolerance of
        // ordinary size would accept any result near 1e-101, even zero.
        EXPECT_DOUBLE_EQ (aKept.ToOCC().ScaleFactor(), aSign * 1.01 * aLimit);
        EXPECT_NO_THROW (aNode.SetTransformation (aKept));
        EXPECT_TRUE (aNode.Transformation() == aKept);
    }
}

// The test prepares bad values beside good objects, records the state of the good ones, runs the
// refused calls in one table and then compares. Because the comparison comes last, an object
// changed by any refused call is noticed, though not which call did it.
TEST (ApiSceneGraph, BadValuesAreRefusedWhereTheyEnterAndChangeNothing)
{
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    const float aNaNf = std::numeric_limits<float>::quiet_NaN();
    // Called inside the table entries, so each bad transformation is built only when its entry
    // runs.
    auto translated = [] (double x) {
        gp_Trsf aTrsf;
        aTrsf.SetTranslation (gp_Vec (x, 0., 0.));
        return aTrsf;
    };
    auto scaled = [] (double theScale) {
        gp_Trsf aTrsf;
        aTrsf.SetScale (gp_Pnt (0., 0., 0.), theScale);
        return aTrsf;
    };
    gp_Trsf aNaNMatrix;
    // The NaN goes into the first matrix element while the translation stays zero, so a check that
    // looked only at the translation would miss it.
    aNaNMatrix.SetValues (aNaN, 0., 0., 0.,  0., 1., 0., 0.,  0., 0., 1., 0.);
    // Changed behind the constructor's back: the node checks again.
    ModelData_Transformation aChanged;
    aChanged.ChangeOCC().SetTranslation (gp_Vec (0., aNaN, 0.));
    ModelData_Material aMaterial;
    // Only the green channel is bad, so each channel has to be checked and not just the first.
    aMaterial.SetDiffuseColor (ModelData_Color (0.5f, aNaNf, 0.5f, 1.f));
    ModelData_Material anEmissive;
    // The bad channel sits in the emission colour alone, so a check limited to the diffuse colour
    // would let this material through.
    anEmissive.SetEmissionColor (ModelData_Color (0.f, 0.f, aNaNf, 1.f));
    // A valid red, used as the target of the refused Set calls and compared with the same red at
    // the end.
    ModelData_Appearance anAppearance (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    ModelPrs_BackgroundStyle aBackground;
    ModelPrs_ViewCubeStyle aViewCube;

    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    // The placement differs from the identity so that a refused call that reset the node would
    // show up as well as one that stored the bad value.
    const ModelData_Transformation aPlacement (ModelData_Vector (1., 2., 3.));
    aNode.SetTransformation (aPlacement);
    ModelPrs_Scene aFirst, aSecond;
    aFirst.AddRoot (aNode);
    // Taken after the placement and the root have been set, since those calls may change the state
    // themselves; from here on it must stay the same.
    const int aState = aNode.Impl()->State();

    // Where the argument is a plain variable, the entry names its result aRefused. Without a name,
    // ModelData_Transformation (aNaNMatrix); would declare a new variable called aNaNMatrix, and
    // nothing would be checked. The values 1e308 and 1e200 are finite and are refused for their
    // size, while 1e-200 falls below the limit of 5e-101 and counts as singular.
    ExpectAllThrow ({
        { "gp_Trsf with a NaN translation",  [&] { ModelData_Transformation (translated (aNaN)); },      "ModelData_Transformation: a part of the transformation is not a finite number" },
        { "gp_Trsf with an infinite part",   [&] { ModelData_Transformation (translated (-anInf)); },    "ModelData_Transformation: a part of the transformation is not a finite number" },
        { "gp_Trsf with a NaN matrix",       [&] { ModelData_Transformation aRefused (aNaNMatrix); },            "ModelData_Transformation: a part of the transformation is not a finite number" },
        { "gp_Trsf with a 1e308 part",       [&] { ModelData_Transformation (translated (1e308)); },     "ModelData_Transformation: a part of the transformation is larger than" },
        { "gp_Trsf scaled by 1e200",         [&] { ModelData_Transformation (scaled (1e200)); },         "ModelData_Transformation: a part of the transformation is larger than" },
        { "singular gp_Trsf",                [&] { ModelData_Transformation (scaled (1e-200)); },        "ModelData_Transformation: the transformation is singular" },
        { "changed through ChangeOCC",       [&] { aNode.SetTransformation (aChanged); },                "ModelPrs_SceneNode::SetTransformation: a part of the transformation is not a finite number" },
        { "NaN colour appearance",           [&] { ModelData_Appearance (ModelData_Color (aNaNf, 0.f, 0.f, 1.f)); }, "ModelData_Appearance: a colour channel is not a finite number" },
        { "infinite alpha appearance",       [&] { ModelData_Appearance (ModelData_Color (0.f, 0.f, 0.f, static_cast<float> (anInf))); }, "ModelData_Appearance: a colour channel" },
        { "NaN colour set",                  [&] { anAppearance.Set (ModelData_Color (0.f, aNaNf, 0.f, 1.f)); }, "ModelData_Appearance::Set: a colour channel" },
        { "NaN colour object",               [&] { ModelData_ColorObject (ModelData_Color (0.f, 0.f, aNaNf, 1.f)); }, "ModelData_ColorObject: a colour channel" },
        { "NaN material appearance",         [&] { ModelData_Appearance aRefused (aMaterial); },          "ModelData_Appearance: a colour channel" },
        { "NaN material set",                [&] { anAppearance.Set (aMaterial); },                       "ModelData_Appearance::Set: a colour channel" },
        { "NaN background",                  [&] { ModelPrs_BackgroundStyle (ModelData_Color (aNaNf, 0.f, 0.f, 1.f)); }, "ModelPrs_BackgroundStyle: a colour channel" },
        { "NaN background top",              [&] { aBackground.SetTopColor (ModelData_Color (aNaNf, 0.f, 0.f, 1.f)); }, "ModelPrs_BackgroundStyle::SetTopColor" },
        { "NaN emission appearance",         [&] { ModelData_Appearance aRefused (anEmissive); },         "ModelData_Appearance: a colour channel" },
        { "NaN emission set",                [&] { anAppearance.Set (anEmissive); },                      "ModelData_Appearance::Set: a colour channel" },
        { "NaN background bottom",           [&] { aBackground.SetBottomColor (ModelData_Color (0.f, aNaNf, 0.f, 1.f)); }, "ModelPrs_BackgroundStyle::SetBottomColor" },
        { "NaN gradient bottom",             [&] { ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 1.f), ModelData_Color (0.f, 0.f, aNaNf, 1.f)); }, "ModelPrs_BackgroundStyle: a colour channel" },
        { "NaN view-cube colour",            [&] { aViewCube.SetNormalColor (ModelData_Color (aNaNf, 0.f, 0.f, 1.f)); }, "ModelPrs_ViewCubeStyle::SetNormalColor" },
        { "root of another scene",           [&] { aSecond.AddRoot (aNode); },                           "ModelPrs_Scene::AddRoot: the node is a root of another scene" },
    });

    // Nothing changed: the node keeps its placement and bits, the scenes their roots,
    // the appearance and styles their colours.
    EXPECT_TRUE (aNode.Transformation() == aPlacement);
    // The state is compared as a whole, so a flag raised before the exception, such as one marking
    // the node as changed, would also be caught.
    EXPECT_EQ (aNode.Impl()->State(), aState);
    EXPECT_EQ (aFirst.NumberOfRoots(), 1u);
    // The refused AddRoot must neither move the node nor share it: the first scene keeps its one
    // root and the second stays empty.
    EXPECT_EQ (aSecond.NumberOfRoots(), 0u);
    // A root does have a parent, an internal node marked as scene root, so a null Parent is not
    // the sign of a root. The refused AddRoot must not have cut this link.
    EXPECT_TRUE (aNode.Parent().Impl()->IsSceneRoot());
    // Three refused Set calls went to this appearance, one with a colour and two with materials,
    // and the red must have survived them.
    EXPECT_TRUE (anAppearance.GenericColor().Value() == ModelData_Color (1.f, 0.f, 0.f, 1.f));
    // The style was never changed successfully, so a newly made one gives the expected colours
    // without writing the defaults into the test.
    EXPECT_TRUE (aBackground.TopColor() == ModelPrs_BackgroundStyle().TopColor());
    EXPECT_TRUE (aBackground.BottomColor() == ModelPrs_BackgroundStyle().BottomColor());
    EXPECT_TRUE (aViewCube.NormalColor() == ModelPrs_ViewCubeStyle().NormalColor());
    // Adding a root to its own scene again stays a silent no-op.
    EXPECT_NO_THROW (aFirst.AddRoot (aNode));
    // The count stays at 1, so the repeated AddRoot did not list the node twice.
    EXPECT_EQ (aFirst.NumberOfRoots(), 1u);
}
