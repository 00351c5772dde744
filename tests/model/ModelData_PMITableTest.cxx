// PMI tables: items and saved views in order, null entries skipped, null
// tables answering empty and refusing additions.

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMITable.hxx>

#include <gtest/gtest.h>

using namespace movri;

TEST (PMITableTest, ItemsAndSavedViewsInOrder)
{
    // The two elements are told apart by their implementation pointers below, as neither holds
    // anything else to compare.
    const ModelData_PMIGraphicalElement aFirst (Base_PublicObject::initialized{});
    const ModelData_PMIGraphicalElement aSecond (Base_PublicObject::initialized{});

    ModelData_PMITable aTable (Base_PublicObject::initialized{});
    aTable.AddPMIData (ModelData_PMIData (aFirst, "note"));
    aTable.AddPMIData (ModelData_PMIData());
    // This item is not null, only the element in it is, so it is kept. With the null item before
    // it skipped, the count is 2.
    aTable.AddPMIData (ModelData_PMIData (ModelData_PMIGraphicalElement()));
    EXPECT_EQ (aTable.NumberOfPMIData(), 2u);

    ModelData_PMITable::PMIDataIterator anItems (aTable);
    ASSERT_TRUE (anItems.HasNext());
    const ModelData_PMIData aNote = anItems.Next();
    EXPECT_EQ (aNote.Name(), Base_UTF16String ("note"));
    // The same implementation pointer shows that the table refers to the element it was given, not
    // to a copy.
    EXPECT_EQ (aNote.GraphicalElement().Impl(), aFirst.Impl());
    ASSERT_TRUE (anItems.HasNext());
    EXPECT_TRUE (anItems.Next().GraphicalElement().IsNull());
    EXPECT_FALSE (anItems.HasNext());
    EXPECT_THROW (anItems.Next(), Base_Exception);

    ModelData_PMISavedView aView ("front");
    aView.AddGraphicalElement (aSecond);
    // A view skips a null element, unlike the table, which keeps an item whose element is null.
    aView.AddGraphicalElement (ModelData_PMIGraphicalElement());
    aView.AddGraphicalElement (aFirst);
    aTable.AddSavedView (aView);
    aTable.AddSavedView (ModelData_PMISavedView());
    EXPECT_EQ (aTable.NumberOfSavedViews(), 1u);

    ModelData_PMITable::SavedViewIterator aViews (aTable);
    ASSERT_TRUE (aViews.HasNext());
    const ModelData_PMISavedView aFront = aViews.Next();
    EXPECT_EQ (aFront.Name(), Base_UTF16String ("front"));
    EXPECT_FALSE (aViews.HasNext());
    ModelData_PMISavedView::GraphicalElementIterator anElements (aFront);
    ASSERT_TRUE (anElements.HasNext());
    // The view keeps its own order of addition, and it may hold aSecond although no item of the
    // table does.
    EXPECT_EQ (anElements.Next().Impl(), aSecond.Impl());
    ASSERT_TRUE (anElements.HasNext());
    EXPECT_EQ (anElements.Next().Impl(), aFirst.Impl());
    EXPECT_FALSE (anElements.HasNext());
    EXPECT_THROW (anElements.Next(), Base_Exception);
}

TEST (PMITableTest, NullObjectsAnswerEmptyAndRefuseAdditions)
{
    ModelData_PMITable aTable;
    EXPECT_EQ (aTable.NumberOfPMIData(), 0u);
    EXPECT_EQ (aTable.NumberOfSavedViews(), 0u);
    EXPECT_FALSE (ModelData_PMITable::PMIDataIterator (aTable).HasNext());
    EXPECT_FALSE (ModelData_PMITable::SavedViewIterator (aTable).HasNext());
    // The item itself is one that an initialized table accepts, so the exception comes from the
    // table being null.
    EXPECT_THROW (aTable.AddPMIData (ModelData_PMIData (ModelData_PMIGraphicalElement())), Base_Exception);
    EXPECT_THROW (aTable.AddSavedView (ModelData_PMISavedView ("v")), Base_Exception);

    ModelData_PMISavedView aView;
    EXPECT_TRUE (aView.Name().IsEmpty());
    EXPECT_FALSE (ModelData_PMISavedView::GraphicalElementIterator (aView).HasNext());
    // The element must be a real one here: a null one is skipped by an initialized view, so it
    // would not show clearly why the call is refused.
    EXPECT_THROW (aView.AddGraphicalElement (ModelData_PMIGraphicalElement (Base_PublicObject::initialized{})),
                  Base_Exception);

    // A default item is null: reading its element gives a null element, but setting one throws,
    // even when the new element is null too.
    ModelData_PMIData anItem;
    EXPECT_TRUE (anItem.GraphicalElement().IsNull());
    EXPECT_THROW (anItem.SetGraphicalElement (ModelData_PMIGraphicalElement()), Base_Exception);
}
