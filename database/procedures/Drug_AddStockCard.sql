-- Writes one line of the stock card. The numbered values mean something only to a hospital's own inventory.
CREATE PROCEDURE Drug_AddStockCard (
    @Value1, @Account, @Document, @ItemCode, @PostedOn datetime, @Value6, @RefNum, @Quantity, @Value9, @Amount,
    @EmployeeCode, @Value12, @Value13, @Value14, @Value15, @LocationID, @Value17, @Value18, @Value19, @Value20,
    @Value21, @Value22, @Value23, @Value24, @Value25, @Value26, @Value27, @Value28, @Value29, @Value30, @Value31,
    @Value32, @Value33) AS

INSERT INTO tbStockCard (Account, Document, RefNum, ItemCode, PostedOn, Quantity, Amount, EmployeeCode, LocationID)
VALUES (@Account, @Document, @RefNum, @ItemCode, @PostedOn, @Quantity, @Amount, @EmployeeCode, @LocationID);
