/*
 * Checks that a PMI graphical element keeps its components in order and hands them out by kind,
 * through a visitor, an iterator and an index. It also pins down what null objects do: they answer
 * reads with nothing but refuse additions. The later tests cover values that constructors must
 * reject, comparing the whole message so that the offending number is seen to be named. For that,
 * RefusalOf turns a thrown exception into plain text.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMISymbolComponent.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <Geom_Plane.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace movri;

namespace {

// Keeps one entry per visited component, in visiting order, so a single comparison checks both
// kinds and order. A text's entry also holds its content, which shows that the visitor received
// the component itself.
class ComponentRecorder : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    std::vector<std::string> myKinds;
    void Visit (const ModelData_PMITriangulatedComponent&) override { myKinds.push_back ("triangulated"); }
    void Visit (const ModelData_PMITextComponent& theText) override { myKinds.push_back ("text " + theText.Text().ToUTF8()); }
    void Visit (const ModelData_PMIOutlinedComponent&) override { myKinds.push_back ("outlined"); }
};

}

TEST (ModelData_PMIGraphicalElementTest, ComponentsInOrderWithTheirKinds)
{
    ModelData_PMIGraphicalElement anElement (Base_PublicObject::initialized{});
    anElement.AddComponent (ModelData_PMIOutlinedComponent (ModelData_Shape()));
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("0.1"), ModelData_Point2d (1., 2.),
                                                        ModelData_Direction2d (0., 1.), 3.5f));
    anElement.AddComponent (ModelData_PMITriangulatedComponent (ModelData_IndexedTriangleSet()));
    // A component of the bare base type is null and is dropped, so four additions give a count of
    // 3. The outlined and triangulated ones above are kept although the shape and the triangle set
    // inside them are null.
    anElement.AddComponent (ModelData_PMIGraphicalElementComponent());
    EXPECT_EQ (3u, anElement.NumberOfComponents());

    ComponentRecorder aRecorder;
    anElement.Accept (aRecorder);
    EXPECT_EQ ((std::vector<std::string> { "outlined", "text 0.1", "triangulated" }), aRecorder.myKinds);

    std::vector<ModelData_TypeId> aTypes;
    // The iterator must keep each component's own type, not reduce it to the common base type.
    for (ModelData_PMIGraphicalElement::ComponentIterator anIt (anElement); anIt.HasNext();) {
        aTypes.push_back (anIt.Next().TypeId());
    }
    EXPECT_EQ ((std::vector<ModelData_TypeId> { ModelData_PMIOutlinedComponent::GetTypeId(),
                                                ModelData_PMITextComponent::GetTypeId(),
                                                ModelData_PMITriangulatedComponent::GetTypeId() }), aTypes);

    const ModelData_PMIGraphicalElementComponent aComponent = anElement.Component (1);
    const ModelData_PMITextComponent& aText = static_cast<const ModelData_PMITextComponent&> (aComponent);
    EXPECT_EQ (ModelData_Point2d (1., 2.), aText.TextOrigin());
    EXPECT_FLOAT_EQ (3.5f, aText.FontSize());
    EXPECT_TRUE (aText.Outline().IsNull());
    // Valid indices run from 0 to 2; one past the end throws rather than giving a null component.
    EXPECT_THROW (anElement.Component (3), Base_Exception);
}

TEST (ModelData_PMIGraphicalElementTest, PlaneAndNullElement)
{
    ModelData_PMIGraphicalElement anElement (Base_PublicObject::initialized{});
    EXPECT_TRUE (anElement.Plane().IsNull());
    // The four numbers are the coefficients of 0x + 0y + 1z - 5 = 0, which is the plane z = 5;
    // hence the location's Z of 5 below.
    anElement.SetPlane (ModelData_PMIPlane (ModelData_Plane (0., 0., 1., -5.)));
    ASSERT_FALSE (anElement.Plane().Plane().IsNull());
    EXPECT_NEAR (5., anElement.Plane().Plane().Pln().Location().Z(), 1e-12);
    EXPECT_TRUE (ModelData_PMIPlane().Plane().IsNull());

    // Built without the initialized tag, the element is null: counting, visiting and iterating
    // find nothing, while adding throws because there is nothing to hold the component.
    ModelData_PMIGraphicalElement aNull;
    EXPECT_EQ (0u, aNull.NumberOfComponents());
    ComponentRecorder aRecorder;
    aNull.Accept (aRecorder);
    EXPECT_TRUE (aRecorder.myKinds.empty());
    EXPECT_FALSE (ModelData_PMIGraphicalElement::ComponentIterator (aNull).HasNext());
    EXPECT_THROW (aNull.AddComponent (ModelData_PMIOutlinedComponent (ModelData_Shape())), Base_Exception);
}

namespace {

//! The message of the Base_Exception that theCall throws; "no exception" when it throws none.
std::string RefusalOf (const std::function<void()>& theCall)
{
    // Only Base_Exception is turned into text; an exception of another kind passes through and
    // fails the calling test.
    try {
        theCall();
    } catch (const Base_Exception& theError) {
        return theError.What();
    }
    return "no exception";
}

}

TEST (ModelData_PMIGraphicalElementTest, SizesThatCannotLayOutANoteAreRefusedNamingTheValue)
{
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    const float anInf = std::numeric_limits<float>::infinity();
    struct Case { float Size; const char* Written; };
    // Negative zero is refused like zero, as it is not above zero either, and the message keeps
    // its sign: "-0".
    const Case aCases[] = { { aNaN, "nan" }, { 0.f, "0" }, { -0.f, "-0" }, { -2.5f, "-2.5" }, { anInf, "inf" }, { -anInf, "-inf" } };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Written);
        EXPECT_EQ (RefusalOf ([&aCase] {
                       ModelData_PMITextComponent (Base_UTF16String ("note"), ModelData_Point2d(), ModelData_Direction2d(), aCase.Size);
                   }),
                   std::string ("ModelData_PMITextComponent: the font size ") + aCase.Written + " is not a positive finite number");
        EXPECT_EQ (RefusalOf ([&aCase] {
                       ModelData_PMISymbolComponent (ModelData_PMISymbolComponent::FilledArrow, ModelData_Point2d(), aCase.Size);
                   }),
                   std::string ("ModelData_PMISymbolComponent: the size ") + aCase.Written + " is not a positive finite number");
    }
    // The smallest sizes and the largest are taken.
    for (const float aSize : { std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max() }) {
        EXPECT_FLOAT_EQ (ModelData_PMITextComponent (Base_UTF16String ("note"), ModelData_Point2d(), ModelData_Direction2d(), aSize)
                             .FontSize(), aSize);
        EXPECT_FLOAT_EQ (ModelData_PMISymbolComponent (ModelData_PMISymbolComponent::FilledArrow, ModelData_Point2d(), aSize).Size(),
                         aSize);
    }
}

TEST (ModelData_PMIGraphicalElementTest, APlaneWithACoordinateThatIsNotFiniteIsRefusedNamingIt)
{
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    // gp_Dir takes a NaN (its length check is false for NaN) and makes every coordinate NaN.
    struct Case { gp_Ax3 Position; const char* Message; };
    // One bad coordinate is enough for a refusal. In the second row 1e300 is finite and is merely
    // written out; -inf is what makes the plane unacceptable.
    const Case aCases[] = {
        { gp_Ax3 (gp_Pnt (aNaN, 0., 5.), gp::DZ(), gp::DX()),
          "ModelData_PMIPlane: the plane through (nan, 0, 5) with normal (0, 0, 1) and x direction (1, 0, 0)"
          " has a coordinate that is not a finite number" },
        { gp_Ax3 (gp_Pnt (1e300, -anInf, 0.), gp::DZ(), gp::DX()),
          "ModelData_PMIPlane: the plane through (1e+300, -inf, 0) with normal (0, 0, 1) and x direction (1, 0, 0)"
          " has a coordinate that is not a finite number" },
        { gp_Ax3 (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., aNaN), gp_Dir (aNaN, 0., 0.)),
          "ModelData_PMIPlane: the plane through (0, 0, 0) with normal (nan, nan, nan) and x direction (nan, nan, nan)"
          " has a coordinate that is not a finite number" },
    };
    for (const Case& aCase : aCases) {
        // The plane is built outside RefusalOf, so the message compared below can only come from
        // ModelData_PMIPlane.
        const ModelData_Plane aPlane (Handle(Geom_Plane) (new Geom_Plane (aCase.Position)));
        // The variable needs its name: ModelData_PMIPlane (aPlane); alone would declare a new
        // default plane called aPlane and check nothing.
        EXPECT_EQ (RefusalOf ([&aPlane] { ModelData_PMIPlane aPMIPlane (aPlane); }), aCase.Message);
    }
    EXPECT_TRUE (ModelData_PMIPlane (ModelData_Plane()).Plane().IsNull()) << "a PMI plane without plane is taken";
}
