#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;

namespace {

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
    anElement.AddComponent (ModelData_PMIGraphicalElementComponent());
    EXPECT_EQ (3u, anElement.NumberOfComponents());

    ComponentRecorder aRecorder;
    anElement.Accept (aRecorder);
    EXPECT_EQ ((std::vector<std::string> { "outlined", "text 0.1", "triangulated" }), aRecorder.myKinds);

    std::vector<ModelData_TypeId> aTypes;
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
    EXPECT_THROW (anElement.Component (3), Base_Exception);
}

TEST (ModelData_PMIGraphicalElementTest, PlaneAndNullElement)
{
    ModelData_PMIGraphicalElement anElement (Base_PublicObject::initialized{});
    EXPECT_TRUE (anElement.Plane().IsNull());
    anElement.SetPlane (ModelData_PMIPlane (ModelData_Plane (0., 0., 1., -5.)));
    ASSERT_FALSE (anElement.Plane().Plane().IsNull());
    EXPECT_NEAR (5., anElement.Plane().Plane().Pln().Location().Z(), 1e-12);
    EXPECT_TRUE (ModelData_PMIPlane().Plane().IsNull());

    ModelData_PMIGraphicalElement aNull;
    EXPECT_EQ (0u, aNull.NumberOfComponents());
    ComponentRecorder aRecorder;
    aNull.Accept (aRecorder);
    EXPECT_TRUE (aRecorder.myKinds.empty());
    EXPECT_FALSE (ModelData_PMIGraphicalElement::ComponentIterator (aNull).HasNext());
    EXPECT_THROW (aNull.AddComponent (ModelData_PMIOutlinedComponent (ModelData_Shape())), Base_Exception);
}
