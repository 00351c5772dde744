/*
 * Checks how a part picks one of its representations, by bit mask or by name, and how it hands
 * them to visitors. The fixture builds a part with one B-rep and two polygonal representations and
 * keeps handles to all three, so a lookup result can be recognised by identity. Lookup tests turn
 * each result into a short word, while visiting tests use recorders that log what they receive in
 * call order. The last test changes the slots and checks that later lookups follow.
 */
#include <common/DemoModel.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_PartImpl.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_RepresentationMaskSelector.hxx>
#include <movri/core/ModelData_RepresentationNameSelector.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;

namespace {

//! A part with a B-rep representation "Exact", a fine polygonal "Fine" and a coarse polygonal "Coarse".
class RepresentationSelectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        myPart = test::MakeBoxPart ("Part", 1., 1., 1.);
        myBRep = myPart.BRepRepresentation();
        // The B-rep comes from the part itself, so naming it through this handle also names what
        // the part returns. The lookup by "Exact" depends on that.
        myBRep.SetName (Base_UTF16String ("Exact"));
        myFine   = ModelData_PolyRepresentation (Base_PublicObject::initialized{});
        myCoarse = ModelData_PolyRepresentation (Base_PublicObject::initialized{});
        myFine.SetName (Base_UTF16String ("Fine"));
        myCoarse.SetName (Base_UTF16String ("Coarse"));
        myPart.AddRepresentation (myFine, ModelData_RM_FineLOD);
        myPart.AddRepresentation (myCoarse, ModelData_RM_CoarseLOD);
    }

    //! "brep", "fine", "coarse" or "null".
    std::string Which (const ModelData_Representation& theRep) const
    {
        // Matching is by identity, not by name, so a distinct object called "Fine" would give
        // "other" and fail the comparison.
        if (theRep.IsNull()) { return "null"; }
        if (theRep.IsSame (myBRep)) { return "brep"; }
        if (theRep.IsSame (myFine)) { return "fine"; }
        if (theRep.IsSame (myCoarse)) { return "coarse"; }
        return "other";
    }

    ModelData_Part               myPart;
    ModelData_BRepRepresentation myBRep;
    ModelData_PolyRepresentation myFine;
    ModelData_PolyRepresentation myCoarse;
};

// The prefix shows which overload was called, so a representation sent to the wrong one changes
// the log. Entries accumulate over successive visits.
class KindRecorder : public ModelData_Part::RepresentationVisitor
{
public:
    std::vector<std::string> myKinds;
    void Visit (const ModelData_PolyRepresentation& theRep) override { myKinds.push_back ("poly " + theRep.Name().ToUTF8()); }
    void Visit (const ModelData_BRepRepresentation& theRep) override { myKinds.push_back ("brep " + theRep.Name().ToUTF8()); }
};

// Overriding one Visit hides the inherited overloads of that name, so the using-declaration brings
// them back into scope.
class CombinedRecorder : public ModelData_Part::CombinedRepresentationVisitor
{
public:
    std::vector<std::string> myNames;
    using ModelData_Part::CombinedRepresentationVisitor::Visit;
    void Visit (const ModelData_Representation& theRep) override { myNames.push_back (theRep.Name().ToUTF8()); }
};

}

TEST_F (RepresentationSelectionTest, MaskSelectsFirstSlotInOrder)
{
    struct Case { int myMask; const char* myRepresentation; const char* myPoly; };
    // Bits are tried from the lowest up, and empty slots are skipped: 0x60 finds nothing at 0x20
    // and falls through to coarse at 0x40. With 0x71 the general lookup stops at the B-rep, while
    // the polygonal one passes over it and gives fine.
    const Case aCases[] = {
        { 0x01, "brep",   "null"   },
        { 0x10, "fine",   "fine"   },
        { 0x20, "null",   "null"   },
        { 0x40, "coarse", "coarse" },
        { 0x60, "coarse", "coarse" },
        { 0x70, "fine",   "fine"   },
        { 0x71, "brep",   "fine"   },
        { 0x00, "null",   "null"   },
    };
    for (const Case& aCase : aCases) {
        const ModelData_RepresentationMask aMask = static_cast<ModelData_RepresentationMask> (aCase.myMask);
        // The selector and plain mask overloads must agree, as must the polygonal lookups on the
        // part and on its implementation object.
        EXPECT_EQ (aCase.myRepresentation, Which (myPart.Representation (ModelData_RepresentationMaskSelector (aMask))))
            << "mask " << aCase.myMask;
        EXPECT_EQ (aCase.myRepresentation, Which (myPart.Representation (aMask))) << "mask " << aCase.myMask;
        EXPECT_EQ (aCase.myPoly, Which (myPart.PolyRepresentation (aMask))) << "mask " << aCase.myMask;
        EXPECT_EQ (aCase.myPoly, Which (myPart.PartImpl()->PolyRepresentation (aMask))) << "mask " << aCase.myMask;
    }
}

TEST_F (RepresentationSelectionTest, NameSelectsByRepresentationName)
{
    EXPECT_EQ ("coarse", Which (myPart.Representation (ModelData_RepresentationNameSelector (Base_UTF16String ("Coarse")))));
    EXPECT_EQ ("brep", Which (myPart.Representation (ModelData_RepresentationNameSelector (Base_UTF16String ("Exact")))));
    EXPECT_EQ ("null", Which (myPart.Representation (ModelData_RepresentationNameSelector (Base_UTF16String ("fine")))))
        << "names compare case-sensitively";
}

TEST_F (RepresentationSelectionTest, AcceptVisitsSelectedInSlotOrder)
{
    KindRecorder anAll;
    myPart.Accept (anAll);
    EXPECT_EQ ((std::vector<std::string> { "brep Exact", "poly Fine", "poly Coarse" }), anAll.myKinds);

    KindRecorder aPoly;
    myPart.Accept (aPoly, ModelData_RepresentationMaskSelector (ModelData_RM_Poly));
    EXPECT_EQ ((std::vector<std::string> { "poly Fine", "poly Coarse" }), aPoly.myKinds);

    CombinedRecorder aCombined;
    myPart.Accept (aCombined);
    EXPECT_EQ ((std::vector<std::string> { "Exact", "Fine", "Coarse" }), aCombined.myNames);

    // A part visitor also serves a single representation.
    KindRecorder aSingle;
    // Converting to the base handle drops the static type, so "poly" in the log shows that
    // dispatch follows the actual kind.
    ModelData_Representation (myCoarse).Accept (aSingle);
    EXPECT_EQ ((std::vector<std::string> { "poly Coarse" }), aSingle.myKinds);
}

TEST_F (RepresentationSelectionTest, CancelledStatusStopsTheVisit)
{
    Base_ProgressStatus aStatus;
    // Cancelled before the visit starts, so not even the first representation may be reported.
    aStatus.Cancel();
    KindRecorder aRecorder;
    myPart.PartImpl()->Accept (aRecorder, ModelData_RepresentationMaskSelector (ModelData_RM_Any), aStatus);
    EXPECT_TRUE (aRecorder.myKinds.empty());

    // The recorder is reused while still empty, so all three entries come from this visit.
    Base_ProgressStatus aLive;
    myPart.PartImpl()->Accept (aRecorder, ModelData_RepresentationMaskSelector (ModelData_RM_Any), aLive);
    EXPECT_EQ (3u, aRecorder.myKinds.size());
}

TEST_F (RepresentationSelectionTest, ReplacingAndRemovingSlots)
{
    ModelData_PolyRepresentation aMedium (Base_PublicObject::initialized{});
    myPart.AddRepresentation (aMedium, ModelData_RM_MediumLOD);
    EXPECT_TRUE (myPart.PolyRepresentation (ModelData_RM_MediumLOD).IsSame (aMedium));
    // A default-constructed handle is null, and adding it empties the slot. The lookup without a
    // mask then moves on to medium, ahead of coarse.
    myPart.AddRepresentation (ModelData_PolyRepresentation(), ModelData_RM_FineLOD);
    EXPECT_TRUE (myPart.PolyRepresentation().IsSame (aMedium)) << "the fine level was removed";
    myPart.AddRepresentation (ModelData_BRepRepresentation());
    EXPECT_EQ ("null", Which (myPart.Representation (ModelData_RM_BRep)));
    // This mask spans several levels of detail, so it names no single slot to store into.
    EXPECT_THROW (myPart.AddRepresentation (aMedium, ModelData_RM_Poly), Base_Exception);
    // Adding to a null part throws, whereas a lookup on one just returns null.
    EXPECT_THROW (ModelData_Part().AddRepresentation (aMedium), Base_Exception);
    EXPECT_EQ ("null", Which (ModelData_Part().Representation (ModelData_RM_Any)));
}
