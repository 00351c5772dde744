/*
 * Checks the model scene graph by building small graphs of parts, instances and assemblies and
 * comparing what comes back with fixed expectations. The walk tests hand a Recorder to Accept,
 * directly or wrapped in the unique visitor, and compare its strings, so order and repetition
 * count as much as content. The other tests work on the handles themselves: refused cycles, null
 * and empty objects, casts, transformation state and configurations. Several models come from the
 * shared demo helpers, so names and translations expected here must change together with them.
 */
#include <common/DemoModel.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_ConfigurationManager.hxx>
#include <movri/core/ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;

namespace {

std::string name (const ModelData_SceneGraphElement& theElement)
{
    return theElement.Name().ToUTF8();
}

//! Records the walk as short strings; instances carry their translation's x, y, z.
class Recorder : public ModelData_Model::ElementVisitor
{
public:
    std::vector<std::string> myEvents;
    // Name at which VisitEnter answers false, for instances and assemblies alike; the match is by
    // name, not by identity.
    std::string              mySkip;

    void Visit (const ModelData_Part& thePart) override { myEvents.push_back ("P " + name (thePart)); }

    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        std::string anEvent = "EI " + name (theInstance);
        if (theInstance.HasTransformation()) {
            const gp_XYZ aT = theInstance.Transformation().ToOCC().TranslationPart();
            // The cast to int drops the fraction, so 0.9 would print as 0; the expectations work
            // with whole-number translations.
            anEvent += " (" + std::to_string (int (aT.X())) + "," + std::to_string (int (aT.Y())) + ","
                     + std::to_string (int (aT.Z())) + ")";
        }
        myEvents.push_back (anEvent);
        return name (theInstance) != mySkip;
    }
    void VisitLeave (const ModelData_Instance& theInstance) override { myEvents.push_back ("LI " + name (theInstance)); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        myEvents.push_back ("EA " + name (theAssembly));
        return name (theAssembly) != mySkip;
    }
    void VisitLeave (const ModelData_Assembly& theAssembly) override { myEvents.push_back ("LA " + name (theAssembly)); }
};

}

TEST (ModelData_SceneGraphTest, WalkVisitsEveryOccurrenceInOrderWithTransformations)
{
    const ModelData_Model aModel = test::MakeDemoModel();
    Recorder aRecorder;
    aModel.Accept (aRecorder);
    // Translations are those of the instance itself and are not added up along the path: Wheel2
    // sits inside WheelsInstance at (20,0,0) yet is recorded as (0,10,0), not (20,10,0). The
    // shared part Wheel appears twice, since a plain walk follows every occurrence.
    const std::vector<std::string> anExpected = {
        "EA Demo",
        "EI BoxInstance", "P Box", "LI BoxInstance",
        "EI WheelsInstance (20,0,0)", "EA Wheels",
        "EI Wheel1", "P Wheel", "LI Wheel1",
        "EI Wheel2 (0,10,0)", "P Wheel", "LI Wheel2",
        "LA Wheels", "LI WheelsInstance",
        "EI LidInstance (0,0,12)", "P Lid", "LI LidInstance",
        "LA Demo" };
    EXPECT_EQ (anExpected, aRecorder.myEvents);
}

TEST (ModelData_SceneGraphTest, EnterReturningFalseSkipsContentsAndLeave)
{
    const ModelData_Model aModel = test::MakeDemoModel();
    Recorder aRecorder;
    aRecorder.mySkip = "Wheels";
    aModel.Accept (aRecorder);
    // Wheels is entered and refused, so EA Wheels is there but its contents and LA Wheels are not.
    // LI WheelsInstance still comes because the instance itself was accepted.
    const std::vector<std::string> anExpected = {
        "EA Demo", "EI BoxInstance", "P Box", "LI BoxInstance",
        "EI WheelsInstance (20,0,0)", "EA Wheels", "LI WheelsInstance",
        "EI LidInstance (0,0,12)", "P Lid", "LI LidInstance", "LA Demo" };
    EXPECT_EQ (anExpected, aRecorder.myEvents);
}

TEST (ModelData_SceneGraphTest, UniqueVisitorOffersSharedPartOnce)
{
    const ModelData_Model aModel = test::MakeDemoModel();
    Recorder aRecorder;
    ModelData_SceneGraphElementUniqueVisitor aUnique (aRecorder);
    aModel.Accept (aUnique);
    int aWheels = 0;
    for (const std::string& anEvent : aRecorder.myEvents) {
        aWheels += anEvent == "P Wheel" ? 1 : 0;
    }
    EXPECT_EQ (1, aWheels);
    // The second instance is still a distinct element, so it is entered.
    EXPECT_NE (std::find (aRecorder.myEvents.begin(), aRecorder.myEvents.end(), "EI Wheel2 (0,10,0)"), aRecorder.myEvents.end());
}

TEST (ModelData_SceneGraphTest, UniqueVisitorDoesNotReenterSharedAssembly)
{
    ModelData_Part     aPart (Base_UTF16String ("P"));
    ModelData_Assembly aSub (Base_UTF16String ("Sub"));
    aSub.AddInstance (aPart, Base_UTF16String ("I0"));
    ModelData_Assembly aRoot (Base_UTF16String ("Root"));
    aRoot.AddInstance (aSub, Base_UTF16String ("I1"));
    aRoot.AddInstance (aSub, Base_UTF16String ("I2"));

    Recorder aRecorder;
    ModelData_SceneGraphElementUniqueVisitor aUnique (aRecorder);
    aRoot.Accept (aUnique);
    // On the second visit Sub is held back before it reaches the recorder, so I2 has not even an
    // EA Sub inside it. A recorder that answers false would still log that entry.
    const std::vector<std::string> anExpected = {
        "EA Root", "EI I1", "EA Sub", "EI I0", "P P", "LI I0", "LA Sub", "LI I1", "EI I2", "LI I2", "LA Root" };
    EXPECT_EQ (anExpected, aRecorder.myEvents);
}

TEST (ModelData_SceneGraphTest, CyclesAreRefused)
{
    ModelData_Assembly anA (Base_UTF16String ("A"));
    ModelData_Assembly aB (Base_UTF16String ("B"));
    // The returned instance refers to B, so adding it to B below would make B contain itself, just
    // as adding A would through A's hold on B.
    const ModelData_Instance anAToB = anA.AddInstance (aB);
    EXPECT_THROW (aB.AddInstance (anA), Base_Exception);
    EXPECT_THROW (aB.AddInstance (anAToB), Base_Exception);
    EXPECT_THROW (anA.AddInstance (anA), Base_Exception);
    // A refused call must leave the assembly as it was, with no half-added instance.
    EXPECT_EQ (0u, aB.NumberOfInstances());

    ModelData_Instance anInstance (ModelData_Part (Base_UTF16String ("P")));
    // Adding the instance itself, and not a part, lets the later SetReference calls act on
    // something already inside the graph: pointing it at A would close the loop A, B, instance, A.
    aB.AddInstance (anInstance);
    EXPECT_THROW (anInstance.SetReference (anInstance), Base_Exception);
    EXPECT_THROW (anInstance.SetReference (anA), Base_Exception) << "A holds B, which holds the instance";
    EXPECT_EQ (ModelData_Part::GetTypeId(), anInstance.Reference().TypeId());

    // Sharing without a cycle stays allowed.
    ModelData_Assembly aC (Base_UTF16String ("C"));
    aC.AddInstance (aB);
    aC.AddInstance (aB);
    EXPECT_EQ (2u, aC.NumberOfInstances());
}

TEST (ModelData_SceneGraphTest, NullAndEmptyHandles)
{
    ModelData_Model aNull;
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_TRUE (aNull.IsEmpty());
    Recorder aRecorder;
    aNull.Accept (aRecorder);
    EXPECT_TRUE (aRecorder.myEvents.empty());
    EXPECT_THROW (aNull.AddRoot (ModelData_Part (Base_UTF16String ("P"))), Base_Exception);

    // A default-constructed handle is null, while the initialized tag makes an existing object
    // with no content. Both report IsEmpty, so IsNull is what tells them apart, and AddRoot throws
    // on the null one.
    ModelData_Model anEmpty (Base_PublicObject::initialized{});
    EXPECT_FALSE (anEmpty.IsNull());
    EXPECT_TRUE (anEmpty.IsEmpty());
    anEmpty.AddRoot (ModelData_Part());
    EXPECT_TRUE (anEmpty.IsEmpty()) << "a null root is ignored";
    EXPECT_THROW (anEmpty.Root (0), Base_Exception);

    ModelData_SceneGraphElement anElement;
    // Reading from a null element gives neutral answers, type id 0 and null handles, and does not
    // throw.
    EXPECT_EQ (0u, anElement.TypeId());
    EXPECT_TRUE (anElement.Appearance().IsNull());
    EXPECT_TRUE (ModelData_Part::Cast (anElement).IsNull());

    ModelData_Assembly anAssembly (Base_UTF16String ("A"));
    // Unlike AddRoot on a model, which ignores a null part, AddInstance on an assembly throws for
    // one.
    EXPECT_THROW (anAssembly.AddInstance (ModelData_Part()), Base_Exception);
    EXPECT_THROW (anAssembly.Instance (0), Base_Exception);
}

TEST (ModelData_SceneGraphTest, TypeIdsAndCasts)
{
    const ModelData_Part     aPart (Base_UTF16String ("P"));
    const ModelData_Assembly anAssembly (Base_UTF16String ("A"));
    const ModelData_Instance anInstance (aPart);
    // Storing the handles as the base type keeps the link to the object behind them, so TypeId
    // still gives the concrete type and a cast back yields the same object. A cast to the wrong
    // type gives null and does not throw.
    const ModelData_SceneGraphElement anElements[] = { aPart, anAssembly, anInstance };
    EXPECT_EQ (ModelData_Part::GetTypeId(), anElements[0].TypeId());
    EXPECT_EQ (ModelData_Assembly::GetTypeId(), anElements[1].TypeId());
    EXPECT_EQ (ModelData_Instance::GetTypeId(), anElements[2].TypeId());
    EXPECT_NE (ModelData_Part::GetTypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_TRUE (ModelData_Assembly::Cast (anElements[1]).IsSame (anAssembly));
    EXPECT_TRUE (ModelData_Assembly::Cast (anElements[0]).IsNull());
    EXPECT_TRUE (ModelData_Instance::Cast (anElements[2]).Reference().IsSame (aPart));
}

TEST (ModelData_SceneGraphTest, InstanceTransformationState)
{
    ModelData_Instance anInstance (ModelData_Part (Base_UTF16String ("P")));
    EXPECT_FALSE (anInstance.HasTransformation());
    EXPECT_TRUE (anInstance.Transformation().IsIdentity());
    anInstance.SetTransformation (ModelData_Transformation());
    EXPECT_TRUE (anInstance.HasTransformation()) << "an identity that was set still counts as set";
    anInstance.SetTransformation (test::Translation (1., 2., 3.));
    EXPECT_DOUBLE_EQ (2., anInstance.Transformation().ToOCC().TranslationPart().Y());
    anInstance.ResetTransformation();
    EXPECT_FALSE (anInstance.HasTransformation());
    EXPECT_TRUE (anInstance.ReferenceBaseConfiguration().IsSame (anInstance.Reference()));
}

TEST (ModelData_SceneGraphTest, ConfigurationsIterateInOrder)
{
    ModelData_Part aBase (Base_UTF16String ("Base"));
    EXPECT_TRUE (aBase.Configurations().IsEmpty());

    ModelData_ConfigurationManager aManager (Base_PublicObject::initialized{});
    aManager.AddConfiguration (ModelData_Part (Base_UTF16String ("Short")), Base_UTF16String ("short"));
    aManager.AddConfiguration (ModelData_Part (Base_UTF16String ("Long")), Base_UTF16String ("long"));
    aBase.SetConfigurations (aManager);

    std::vector<std::string> aNames;
    ModelData_ConfigurationManager::ConfigurationIterator anIt (aBase.Configurations());
    while (anIt.HasNext()) {
        // Next must run before Name, which then gives the name of the configuration just returned.
        // They stay in separate statements because C++ leaves the order of the operands of + open.
        const std::string anElement = anIt.Next().Name().ToUTF8();
        aNames.push_back (anElement + "/" + anIt.Name().ToUTF8());
    }
    EXPECT_EQ ((std::vector<std::string> { "Short/short", "Long/long" }), aNames);
    EXPECT_THROW (anIt.Next(), Base_Exception);
}

TEST (ModelData_SceneGraphTest, LargeAssemblySharesParts)
{
    const ModelData_Model aModel = test::MakeLargeAssembly (250, 7);
    class Counter : public ModelData_Model::VoidElementVisitor
    {
    public:
        int myParts = 0;
        void Visit (const ModelData_Part&) override { ++myParts; }
    } aCounter;
    aModel.Accept (aCounter);
    EXPECT_EQ (250, aCounter.myParts);
    ModelData_SceneGraphElementUniqueVisitor aUnique (aCounter);
    // The same counter serves both walks; without the reset the second would end at 257, the 250
    // occurrences plus the 7 distinct parts.
    aCounter.myParts = 0;
    aModel.Accept (aUnique);
    EXPECT_EQ (7, aCounter.myParts);
}
